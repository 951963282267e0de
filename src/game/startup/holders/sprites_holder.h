#pragma once

#include <boost/describe/class.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct SpriteFrame;
class UiResources;
}  // namespace engine

namespace veloria {

/// A named collection of sprites that windows look up by name.
class ISpritesHolder {
public:
    virtual ~ISpritesHolder() = default;
    /// The sprite of that name, or null.
    [[nodiscard]] virtual const engine::SpriteFrame* GetSprite(std::string_view name) = 0;
};

/// One entry: the name windows ask for and the sprite it stands for ("sheet:frame").
struct SpriteData {
    std::string spriteName;
    std::string sprite;
};
BOOST_DESCRIBE_STRUCT(SpriteData, (), (spriteName, sprite))

/// A design asset mapping names to sprites; where two entries share a name, the first wins.
class SpritesHolder : public ISpritesHolder {
public:
    SpritesHolder() = default;
    explicit SpritesHolder(std::vector<SpriteData> sprites) : _sprites(std::move(sprites)) {}
    SpritesHolder(const SpritesHolder& other) : _sprites(other._sprites), _resources(other._resources) {}
    SpritesHolder& operator=(const SpritesHolder& other) {
        _sprites = other._sprites;
        _resources = other._resources;
        _sortedSprites.reset();
        return *this;
    }

    /// Where the sheets named by the entries are found.
    void Inject(const engine::UiResources& resources) { _resources = &resources; }

    [[nodiscard]] const engine::SpriteFrame* GetSprite(std::string_view name) override;
    /// The sprite reference stored under the name, without resolving it.
    [[nodiscard]] std::optional<std::string> GetSpriteReference(std::string_view name);

private:
    std::vector<SpriteData> _sprites;
    const engine::UiResources* _resources = nullptr;
    // Built on the first lookup; later changes to the entries are not seen.
    std::optional<std::map<std::string, std::string, std::less<>>> _sortedSprites;

    BOOST_DESCRIBE_CLASS(SpritesHolder, (), (), (), (_sprites))
};

}  // namespace veloria
