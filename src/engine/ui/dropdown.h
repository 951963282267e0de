#pragma once

#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/render/draw_types.h"
#include "engine/scene/component.h"
#include "engine/text/text_settings.h"
#include "engine/ui/pointer_events.h"

#include <string>
#include <vector>

namespace engine {

class Label;
struct SpriteFrame;

/// A button that shows the chosen option; a tap opens the list of options over everything else, a tap on one
/// picks it, and a tap anywhere outside the list closes it unchanged.
class Dropdown : public Component, public ClickHandler {
public:
    /// How the open list looks; the widget style gives the game's colours and text.
    struct ListStyle {
        float rowHeight = 120;  ///< at least a finger's width
        float padding = 16;
        Color panel = Color::White();
        Color chosenRow = Color::Clear();
        Color row = Color::Clear();
        const SpriteFrame* panelSprite = nullptr;  ///< sliced; plain panel colour without it
        TextSettings text;
    };
    /// The list draws at this sorting order, above the game's windows.
    static constexpr int kListSortingOrder = 30000;

    [[nodiscard]] const char* TypeName() const override { return "Dropdown"; }

    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] const std::vector<std::string>& Options() const { return _options; }
    /// The chosen option's index, -1 for none.
    [[nodiscard]] const ReadOnlyProperty<int>& Selected() const { return _selected; }
    void SetSelected(int index);
    /// The label that shows the chosen option (the first label below the dropdown by default).
    void SetCaption(Label* caption);
    void SetListStyle(const ListStyle& style) { _style = style; }
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return static_cast<bool>(_list); }
    /// The open list's node, or null.
    [[nodiscard]] Node* List() const { return _list.Get(); }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override { Close(); }
    void OnDestroy() override { Close(); }

private:
    void ShowCaption();
    void Pick(int index);
    [[nodiscard]] Label* Caption() const;

    std::vector<std::string> _options;
    Property<int> _selected{-1};
    Ref<Label> _caption;
    Ref<Node> _list;
    ListStyle _style;
    bool _interactable = true;
};

}  // namespace engine
