/*
 * Shows the chosen option in a caption and builds the open list as new nodes under the root
 * canvas, destroying them on close. A tap reaches OnPointerClick, which opens or closes the list;
 * a row's button goes through Pick to SetSelected and then Close. The chosen index stays at -1 or
 * inside the options, which ShowCaption relies on when it indexes them.
 */
#include "engine/ui/dropdown.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Open rows hold indices into the old options, so the list goes before anything can be picked
    // from it.
    Close();
    // The cast keeps the comparison signed, so -1 stays "none". With option 4 chosen and three
    // options left, the choice falls back to 0; with none left it becomes -1.
    if (_selected.Value() >= static_cast<int>(_options.size())) _selected = _options.empty() ? -1 : 0;
    ShowCaption();
}

void Dropdown::SetSelected(int index) {
    // -1 clears the choice and the caption; other indices outside the options are ignored.
    if (index < -1 || index >= static_cast<int>(_options.size())) return;
    _selected = index;
    ShowCaption();
}

void Dropdown::SetCaption(Label* caption) {
    _caption = caption;
    ShowCaption();
}

void Dropdown::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Close();
}

Label* Dropdown::Caption() const {
    if (_caption) return _caption.Get();
    return GetNode().GetComponentInChildren<Label>(true);
}

void Dropdown::ShowCaption() {
    Label* caption = Caption();
    if (!caption) return;
    const int index = _selected.Value();
    caption->SetText(index >= 0 ? std::string_view(_options[static_cast<std::size_t>(index)])
                                : std::string_view());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!_interactable) return;
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::Pick(int index) {
    SetSelected(index);
    Close();
}

void Dropdown::Close() {
    if (Node* list = _list.Get()) list->Destroy();
    // Cleared here so that IsOpen is false at once, whenever the node itself goes away.
    _list = nullptr;
}

void Dropdown::Open() {
    if (IsOpen() || _options.empty()) return;
    auto* canvas = GetNode().GetComponentInParent<Canvas>();
    auto* rect = GetNode().GetComponent<RectTransform>();
    if (!canvas || !rect) return;
    Canvas& root = canvas->RootCanvas();
    Node& rootNode = root.GetNode();

    // Where the dropdown is, in the root canvas's pixels.
    const Rect local = rect->LocalRect();
    const Vec2 a = rootNode.InverseTransformPoint(GetNode().TransformPoint(local.Min()));
    const Vec2 b = rootNode.InverseTransformPoint(GetNode().TransformPoint(local.Max()));
    // The transformed corners may come out in swapped order, so the smaller coordinates give the
    // origin and the absolute differences the size.
    const Rect at{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};

    Node& list = rootNode.CreateChild(GetNode().Name() + "List");
    list.AddComponent<RectTransform>().Stretch();
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.SetOverrideSorting(true);
    listCanvas.SetSortingOrder(kListSortingOrder);
    _list = &list;

    // A tap anywhere but on the list closes it.
    Node& blocker = list.CreateChild("Outside");
    blocker.AddComponent<RectTransform>().Stretch();
    // Raycasts find graphics, so the button needs an image to be hit, even a clear one.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<Button>().Clicked.Subscribe(blocker, [this] { Close(); });

    const float height = _style.rowHeight * static_cast<float>(_options.size()) + 2 * _style.padding;
    const Rect canvasRect = root.LocalRect();
    // Five default rows take 5 * 120 + 2 * 16 = 632. On a canvas 1920 high, a dropdown 120 high at
    // y 1000 ends its list at 1752 and opens below; at y 1400 it would end at 2152, so it opens
    // above, at 768. With too little room above as well, it opens below.
    const bool fitsBelow = at.y + at.height + height <= canvasRect.height || at.y < height;
    Node& panel = list.CreateChild("Panel");
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetPivot({0, 0});
    panelRect.Place({0, 0}, {at.x, fitsBelow ? at.y + at.height : at.y - height}, {at.width, height});
    auto& panelImage = panel.AddComponent<Image>();
    panelImage.SetColor(_style.panel);
    if (_style.panelSprite) panelImage.SetSprite(_style.panelSprite);
    auto& column = panel.AddComponent<LayoutGroup>();
    column.direction = LayoutGroup::Direction::Column;
    column.padding = {_style.padding, _style.padding, _style.padding, _style.padding};
    column.stretch = true;

    for (std::size_t i = 0; i < _options.size(); ++i) {
        const int index = static_cast<int>(i);
        Node& row = panel.CreateChild("Option" + std::to_string(i));
        row.AddComponent<RectTransform>().SetSizeDelta({at.width, _style.rowHeight});
        row.AddComponent<LayoutElement>().preferred = {-1, _style.rowHeight};
        row.AddComponent<Image>().SetColor(index == _selected.Value() ? _style.chosenRow : _style.row);
        // A tap on the row's text arrives here too, since the handler search climbs from the hit
        // graphic to its parents.
        row.AddComponent<Button>().Clicked.Subscribe(row, [this, index] { Pick(index); });
        Node& text = row.CreateChild("Text");
        text.AddComponent<RectTransform>().Stretch(_style.padding, 0, _style.padding, 0);
        auto& label = text.AddComponent<Label>();
        label.SetSettings(_style.text);
        label.SetText(_options[i]);
    }
}

}  // namespace engine
