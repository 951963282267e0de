#pragma once

#include "engine/data/markup.h"
#include "engine/render/sprite_frame.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Container;
class Node;
class Component;
struct ComponentType;

/// Finds what scene files refer to by name.
class SkeletonData;
class WidgetStyle;

struct ContentLookup {
    /// A skeleton file by name ("customer_female"), or null with the reason in the log.
    std::function<std::shared_ptr<const SkeletonData>(std::string_view)> skeleton;
    /// "sheet:name" to a sprite, or null.
    std::function<const SpriteFrame*(std::string_view)> sprite;
    /// The text of a key in the player's language; null: texts as written.
    std::function<std::string(std::string_view)> translate;
    /// Whether some language has a text for the key; null: every key counts as known.
    std::function<bool(std::string_view)> defines;
};

/// Whether a text written in a file is a key ("LEVEL_UP_TITLE": upper-case snake case with at least one
/// underscore) rather than words shown as they stand ("0/5", "Lobby").
[[nodiscard]] bool IsTextKey(std::string_view text);

/// A component a file created, with the element that made it.
struct CreatedComponent {
    Component* component = nullptr;
    const ComponentType* type = nullptr;
    SourcePlace place;
};

/// "file:line: Type needs A and B, which nothing binds", for a component whose injection failed.
[[nodiscard]] std::string InjectionProblem(const CreatedComponent& created, const std::exception& error);

/// The state of building one file's nodes: errors go here, with file and line, and never stop the build.
struct BuildContext {
    ContentLookup lookup;
    const Container* container = nullptr;
    /// When set, components are listed here for the caller to inject later instead of being injected by
    /// `container`: a scene whose installers are part of the scene fills its container after the build.
    std::vector<CreatedComponent>* deferredInjection = nullptr;
    std::vector<std::string> errors;
    class TemplateLibrary* library = nullptr;
    int depth = 0;
    /// Set by an element builder whose children belong deeper than the node it made (a scroll view's
    /// content); read and cleared right after the builder returns.
    Node* childTarget = nullptr;

    void Error(const SourcePlace& place, std::string_view message) {
        errors.push_back(place.Text() + ": " + std::string(message));
    }
    /// A text of the file in the player's language. A key that no language has is an error, and shows
    /// nothing rather than the key.
    std::string Translate(std::string_view text, const SourcePlace& place);
};

/// Builds a node element of one tag ("Column", "Image"): creates the node under `parent`, adds what the tag
/// stands for and applies the attributes it understands, returning the names it used.
using ElementBuilder = std::function<Node&(Node& parent, const MarkupElement& element, BuildContext& context,
                                           std::vector<std::string>& used)>;

/// Scene and template files by name, parsed once. A template "ui/ads_button" is templates/ui/ads_button.xml
/// below the content folder.
class TemplateLibrary {
public:
    /// The widget kit's looks, below the content folder.
    static constexpr std::string_view kStyleFile = "ui/widget_style.xml";

    explicit TemplateLibrary(std::string contentRoot);
    ~TemplateLibrary();

    /// The parsed file, or null with an error in `context`.
    const MarkupElement* Get(std::string_view name, BuildContext& context, const SourcePlace& from);
    void AddText(std::string name, std::string_view xml, BuildContext& context);
    [[nodiscard]] const std::string& Root() const { return _root; }
    /// Reads the widget style (`templates/ui/widget_style.xml`); false, with "file:line: reason" faults in
    /// `errors`, when it is missing or incomplete. The first build that needs it reads it otherwise.
    bool LoadStyle(std::vector<std::string>& errors);
    /// The widget style; null, with the reason in `context`, when it could not be read.
    const WidgetStyle* Style(BuildContext& context, const SourcePlace& from);

private:
    std::string _root;
    std::unique_ptr<WidgetStyle> _style;
    bool _styleRead = false;
    std::unordered_map<std::string, std::unique_ptr<MarkupElement>> _cache;
};

/// Turns markup into nodes. Element tags are either node kinds (registered builders: Panel, Column, Image,
/// Button...) or component types (registered with VELORIA_COMPONENT), which attach to the enclosing node;
/// `Use` instantiates a template. Ids name nodes within one instance; reference fields bind to them
/// afterwards, and then the container injects every component that was created.
class TemplateBuilder {
public:
    static void RegisterElement(std::string tag, ElementBuilder builder);
    [[nodiscard]] static bool IsElement(std::string_view tag);

    /// Builds `element` (and its children) under `parent`. Returns the node the element made, or `parent`
    /// when the element was a component. Problems are in `context.errors`; the build carries on past them.
    static Node& Build(Node& parent, const MarkupElement& element, BuildContext& context);

    /// Builds the children of a file's root element into `parent` (a scene file's root is the scene).
    static void BuildChildren(Node& parent, const MarkupElement& root, BuildContext& context);
};

/// Reads the attributes every UI node understands (anchor, pivot, pos, size, margin, width, height, active,
/// name) and every world node understands (position, scale, rotation); returns false for others.
bool ApplyNodeAttribute(Node& node, std::string_view key, std::string_view value, BuildContext& context,
                        const SourcePlace& place);

}  // namespace engine
