#pragma once

#include "game/salon/equipment/skin_type.h"

#include <boost/describe/class.hpp>

#include <string>
#include <utility>
#include <vector>

namespace veloria {

/// One look of an equipment item or an area part.
class ISkin {
public:
    virtual ~ISkin() = default;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    /// The owner's id, "_" and the skin id: the skin's name for seen marks.
    [[nodiscard]] virtual const std::string& FullId() const = 0;
    virtual void SetFullId(std::string fullId) = 0;
    [[nodiscard]] virtual SkinType Type() const = 0;
    /// Sprite name of the preview card, empty when it has none.
    [[nodiscard]] virtual const std::string& Preview() const = 0;
};

/// The sprite a look puts on one named part of a view.
struct SkinRendererContent {
    std::string _rendererName;
    std::string _sprite;
    bool _flipX = false;

    [[nodiscard]] const std::string& RendererName() const { return _rendererName; }
    [[nodiscard]] const std::string& Sprite() const { return _sprite; }
    [[nodiscard]] bool FlipX() const { return _flipX; }
};
BOOST_DESCRIBE_STRUCT(SkinRendererContent, (), (_rendererName, _sprite, _flipX))

/// A look as the design data stores it: its id, kind, preview and the sprite of each named part.
class Skin final : public ISkin {
public:
    Skin() = default;
    Skin(std::string id, SkinType type, std::string preview, std::vector<SkinRendererContent> contents)
        : _id(std::move(id)), _type(type), _preview(std::move(preview)), _contents(std::move(contents)) {}

    [[nodiscard]] const std::string& Id() const override { return _id; }
    [[nodiscard]] const std::string& FullId() const override { return _fullId; }
    void SetFullId(std::string fullId) override { _fullId = std::move(fullId); }
    [[nodiscard]] SkinType Type() const override { return _type; }
    [[nodiscard]] const std::string& Preview() const override { return _preview; }
    [[nodiscard]] const std::vector<SkinRendererContent>& Contents() const { return _contents; }
    /// The first content for that part, or null.
    [[nodiscard]] const SkinRendererContent* GetContent(const std::string& rendererName) const;

private:
    std::string _id;
    SkinType _type = SkinType::Default;
    std::string _preview;
    std::vector<SkinRendererContent> _contents;
    std::string _fullId;

    BOOST_DESCRIBE_CLASS(Skin, (), (), (), (_id, _type, _preview, _contents))
};

}  // namespace veloria
