#pragma once

#include "engine/scene/component.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct BuildContext;
struct SpriteFrame;
}  // namespace engine

namespace veloria {

/// Gives the image on its node its sprite only when the node is first shown, so that a window's sheet is not
/// loaded until the window opens:
///     <Image ...><LateSprite sprite="quests:milestone/track"/></Image>
/// A sprite that does not exist is reported then, by name.
class LateSprite final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "LateSprite"; }
    bool SetAttribute(std::string_view key, std::string_view value, engine::BuildContext& context,
                      std::string& error);

    /// The sprite of `name`, looked up the same late way; null (and reported) when there is none.
    [[nodiscard]] static const engine::SpriteFrame* Find(
        const std::function<const engine::SpriteFrame*(std::string_view)>& lookup, std::string_view name);

protected:
    void OnCreate() override;

private:
    std::function<const engine::SpriteFrame*(std::string_view)> _lookup;
    std::string _sprite;
    BOOST_DESCRIBE_CLASS(LateSprite, (), (), (), ())
};

}  // namespace veloria
