#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_settings.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteSheet;
class TextBlock;

/// Text on a canvas, laid out in its rectangle. Its preferred size is the text's, so rows and columns grow
/// with it. Outside text goes through `SetText`, which never reads tags; `SetMarkup` is for the game's own
/// strings. Labels take no taps by default: they are read, and a tap goes to the control under them.
class Label : public Graphic, public LayoutSource {
public:
    Label();
    ~Label() override;

    [[nodiscard]] const char* TypeName() const override { return "Label"; }

    /// Shows `plain` exactly as written: "<b>" stays "<b>".
    void SetText(std::string_view plain);
    void SetMarkup(std::string_view markup);
    [[nodiscard]] const std::string& Markup() const { return _markup; }
    /// The visible text, tags stripped.
    [[nodiscard]] const std::string& PlainText() const;

    void SetSettings(const TextSettings& settings);
    [[nodiscard]] const TextSettings& Settings() const { return _settings; }
    /// The pictures of <sprite> tags: a sheet of the UI resources by name ("" for none).
    void SetSpriteSheet(std::string_view name);

    [[nodiscard]] Vec2 PreferredSize(float width) const override;
    [[nodiscard]] std::size_t LineCount();
    /// The laid-out text, or null when no UI resources were provided to the runtime.
    [[nodiscard]] TextBlock* Block() const;

    void Draw(GraphicDrawContext& context) override;

protected:
    void BuildMeshes(std::vector<GraphicMesh>&) override {}

private:
    void Changed();

    std::string _markup;
    TextSettings _settings;
    std::string _sheetName;
    mutable std::unique_ptr<TextBlock> _block;
    mutable bool _warned = false;
    std::vector<DrawCommand> _commands;
};

}  // namespace engine
