/*
 * Draws text through a TextBlock that is created on first need and kept for the label's life. The
 * setters store their value and pass it on if the block exists; Block() hands over the stored
 * values when it creates one, so they may be called before the runtime has its UI resources. Draw
 * bypasses the cached meshes of Graphic and submits the block's own commands.
 */
#include "engine/ui/label.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"

#include <limits>

namespace engine {

Label::Label() { SetRaycastTarget(false); }

// Defined here because the header only declares TextBlock, and unique_ptr needs the full type to
// destroy it.
Label::~Label() = default;

TextBlock* Label::Block() const {
    if (_block) return _block.get();
    const UiResources* resources = GetRuntime().Find<UiResources>();
    if (!resources) {
        // The error is logged once per label, but the lookup is repeated on each call, so the
        // label recovers if resources are provided later.
        if (!_warned) log::Error("label {}: no UI resources to draw text with", GetNode().Path());
        _warned = true;
        return nullptr;
    }
    _block = std::make_unique<TextBlock>(resources->Fonts(), resources->Glyphs());
    _block->SetSettings(_settings);
    _block->SetMarkup(_markup);
    if (!_sheetName.empty()) _block->SetSpriteSheet(resources->FindSpriteSheet(_sheetName));
    return _block.get();
}

void Label::Changed() {
    SetMeshDirty();
    SetLayoutDirty();
}

void Label::SetText(std::string_view plain) { SetMarkup(EscapeTags(plain)); }

void Label::SetMarkup(std::string_view markup) {
    // Unchanged text costs no new layout, so callers may set it repeatedly, as InputField::Show
    // does.
    if (markup == _markup) return;
    _markup = markup;
    if (_block) _block->SetMarkup(_markup);
    Changed();
}

const std::string& Label::PlainText() const {
    // Static, so the returned reference stays valid when there is no block.
    static const std::string kNone;
    TextBlock* block = Block();
    return block ? block->PlainText() : kNone;
}

void Label::SetSettings(const TextSettings& settings) {
    if (settings == _settings) return;
    _settings = settings;
    if (_block) _block->SetSettings(_settings);
    Changed();
}

void Label::SetSpriteSheet(std::string_view name) {
    if (name == _sheetName) return;
    _sheetName = name;
    if (_block) {
        const UiResources* resources = GetRuntime().Find<UiResources>();
        _block->SetSpriteSheet(resources && !name.empty() ? resources->FindSpriteSheet(name) : nullptr);
    }
    Changed();
}

Vec2 Label::PreferredSize(float width) const {
    TextBlock* block = Block();
    if (!block) return {0, 0};
    // A negative width means not known yet, so the text is measured without a width limit.
    return block->PreferredSize(width >= 0 ? width : std::numeric_limits<float>::infinity());
}

std::size_t Label::LineCount() {
    TextBlock* block = Block();
    if (!block) return 0;
    // The line count depends on the box, which may be out of date if the rectangle changed after
    // the last Draw.
    if (auto* rect = GetNode().GetComponent<RectTransform>()) block->SetBox(rect->Size());
    return block->LineCount();
}

void Label::Draw(GraphicDrawContext& context) {
    TextBlock* block = Block();
    if (!block) return;
    Rect box{0, 0, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    if (auto* rect = GetNode().GetComponent<RectTransform>()) box = rect->LocalRect();
    block->SetBox({box.width, box.height});
    glm::mat3 toBoxCorner(1.0f);
    // Column 2 of a glm matrix is the translation. Multiplied on the right, it shifts the text to
    // the box corner before the node's transform applies.
    toBoxCorner[2] = glm::vec3(box.x, box.y, 1);
    const glm::mat3 transform = context.transform * toBoxCorner;
    // The group alpha goes into the tint because these commands skip GraphicDrawContext::Submit
    // and its fading.
    const Color tint = GetColor().WithAlpha(GetColor().a * context.alpha);
    _commands.clear();
    block->AppendDrawCommands(transform, tint, SortKey{}, context.renderLayer, context.stencil, _commands);
    for (auto& command : _commands) {
        // Replaces the blank key given above, so each command takes its own place in the canvas
        // order.
        command.key = context.NextKey();
        context.renderer.Submit(command);
    }
}

}  // namespace engine
