#include "engine/data/template_builder.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/inject/container.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

/// One instantiated file or template: its ids and the components it created.
struct Instance {
    std::unordered_map<std::string, Node*> ids;
    struct Created {
        Component* component;
        const ComponentType* type;
        const MarkupElement* element;
    };
    std::vector<Created> created;
};

std::unordered_map<std::string, ElementBuilder>& Builders() {
    static std::unordered_map<std::string, ElementBuilder> builders;
    return builders;
}

constexpr int kDeepestTemplate = 16;

Node& BuildInto(Node& parent, const MarkupElement& element, BuildContext& context, Instance& instance);

void BuildChildrenInto(Node& node, const MarkupElement& element, BuildContext& context, Instance& instance) {
    for (const auto& child : element.children) BuildInto(node, child, context, instance);
}

/// Wires the references of everything an instance created, then lets the container inject it.
void Finish(Instance& instance, BuildContext& context) {
    auto find = [&](std::string_view id) -> Node* {
        auto it = instance.ids.find(std::string(id));
        return it == instance.ids.end() ? nullptr : it->second;
    };
    for (const auto& created : instance.created) {
        auto idFor = [&](std::string_view field) -> std::string_view {
            if (const auto* given = created.element->Attribute(field)) return *given;
            return field;
        };
        std::string error;
        if (!created.type->bindReferences(*created.component, find, idFor, error)) {
            context.Error(created.element->place, created.type->name + ": " + error);
        }
    }
    if (context.container) {
        for (const auto& created : instance.created) created.type->inject(*created.component, *context.container);
    }
}

Node& BuildUse(Node& parent, const MarkupElement& element, BuildContext& context, Instance& outer) {
    const auto* name = element.Attribute("template");
    if (!name) {
        context.Error(element.place, "Use needs a template");
        return parent;
    }
    if (!context.library || context.depth >= kDeepestTemplate) {
        context.Error(element.place, context.library ? "templates nest too deep (a template uses itself?)" : "no templates");
        return parent;
    }
    const MarkupElement* root = context.library->Get(*name, context, element.place);
    if (!root) return parent;
    ++context.depth;
    Instance inner;
    // The template's root element is built as it stands, then the Use element's attributes adjust it.
    Node& node = BuildInto(parent, *root, context, inner);
    --context.depth;
    Finish(inner, context);
    for (const auto& [key, value] : element.attributes) {
        if (key == "template") continue;
        if (key == "id") {
            outer.ids[value] = &node;
            continue;
        }
        if (!ApplyNodeAttribute(node, key, value, context, element.place)) {
            context.Error(element.place, "Use: no attribute " + key);
        }
    }
    BuildChildrenInto(node, element, context, outer);
    return node;
}

Node& BuildInto(Node& parent, const MarkupElement& element, BuildContext& context, Instance& instance) {
    if (element.tag == "Use") return BuildUse(parent, element, context, instance);
    auto& builders = Builders();
    if (auto it = builders.find(element.tag); it != builders.end()) {
        std::vector<std::string> used;
        Node& node = it->second(parent, element, context, used);
        for (const auto& [key, value] : element.attributes) {
            if (std::find(used.begin(), used.end(), key) != used.end()) continue;
            if (key == "id") {
                if (instance.ids.contains(value)) context.Error(element.place, "id \"" + value + "\" is used twice");
                instance.ids[value] = &node;
                if (node.Name().empty() || node.Name() == element.tag) node.SetName(value);
                continue;
            }
            if (!ApplyNodeAttribute(node, key, value, context, element.place)) {
                context.Error(element.place, element.tag + ": no attribute " + key);
            }
        }
        BuildChildrenInto(node, element, context, instance);
        return node;
    }
    if (const ComponentType* type = ComponentRegistry::Instance().Find(element.tag)) {
        if (!element.children.empty()) context.Error(element.place, element.tag + " is a component and holds no children");
        Component& component = type->add(parent);
        for (const auto& [key, value] : element.attributes) {
            std::string error;
            if (!type->setAttribute(component, key, value, context, error)) context.Error(element.place, element.tag + ": " + error);
        }
        instance.created.push_back({&component, type, &element});
        return parent;
    }
    context.Error(element.place, "unknown element " + element.tag);
    return parent;
}

// ---- built-in elements ----------------------------------------------------------------------------------

Node& UiNode(Node& parent, const MarkupElement& element) {
    const auto* name = element.Attribute("name");
    Node& node = parent.CreateChild(name ? *name : element.tag);
    node.AddComponent<RectTransform>();
    return node;
}

const SpriteFrame* LookUpSprite(std::string_view name, BuildContext& context, const SourcePlace& place) {
    const SpriteFrame* frame = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
    if (!frame) context.Error(place, "no sprite \"" + std::string(name) + "\"");
    return frame;
}

bool ApplyImageAttribute(Image& image, std::string_view key, std::string_view value, BuildContext& context,
                         const SourcePlace& place) {
    if (key == "sprite") {
        image.SetSprite(LookUpSprite(value, context, place));
    } else if (key == "color") {
        if (auto color = ParseValue<Color>(value)) {
            image.SetColor(*color);
        } else {
            context.Error(place, "bad colour " + std::string(value));
        }
    } else if (key == "gradient") {
        image.SetGradient(ParseValue<Color>(value));
    } else if (key == "preserveAspect") {
        image.SetPreserveAspect(ParseValue<bool>(value).value_or(false));
    } else if (key == "raycast") {
        image.SetRaycastTarget(ParseValue<bool>(value).value_or(true));
    } else if (key == "fill") {
        const auto fill = value == "radial" ? Image::Fill::Radial : value == "vertical" ? Image::Fill::Vertical : Image::Fill::Horizontal;
        image.SetFill(fill, image.FillAmount());
    } else if (key == "amount") {
        image.SetFillAmount(ParseValue<float>(value).value_or(1));
    } else if (key == "nativeSize") {
        image.SetNativeSize(ParseValue<bool>(value).value_or(false));
    } else if (key == "mirror") {
        image.SetMirrored(ParseValue<bool>(value).value_or(false));
    } else {
        return false;
    }
    return true;
}

Node& BuildLayout(Node& parent, const MarkupElement& element, BuildContext& context, std::vector<std::string>& used,
                  LayoutGroup::Direction direction) {
    Node& node = UiNode(parent, element);
    auto& group = node.AddComponent<LayoutGroup>();
    group.direction = direction;
    for (const auto& [key, value] : element.attributes) {
        bool ok = true;
        if (key == "gap") {
            group.gap = ParseValue<float>(value).value_or(0);
        } else if (key == "padding") {
            float p[4] = {0, 0, 0, 0};
            std::stringstream in{std::string(value)};
            std::string part;
            int count = 0;
            while (count < 4 && std::getline(in, part, ',')) p[count++] = ParseValue<float>(part).value_or(0);
            if (count == 1) p[1] = p[2] = p[3] = p[0];
            if (count == 2) p[2] = p[0], p[3] = p[1];
            group.padding = {p[0], p[1], p[2], p[3]};
        } else if (key == "align") {
            // "center", "start", "end" along the main axis, or "x,y" fractions.
            auto along = [&](float f) {
                if (direction == LayoutGroup::Direction::Row) {
                    group.align.x = f;
                } else {
                    group.align.y = f;
                }
            };
            if (value == "center") along(0.5f), (direction == LayoutGroup::Direction::Row ? group.align.y : group.align.x) = 0.5f;
            else if (value == "start") along(0);
            else if (value == "end") along(1);
            else if (auto v = ParseValue<Vec2>(value)) group.align = *v;
            else ok = false;
        } else if (key == "stretch") {
            group.stretch = ParseValue<bool>(value).value_or(false);
        } else if (key == "fit") {
            group.fitWidth = value == "both" || value == "width";
            group.fitHeight = value == "both" || value == "height";
        } else if (key == "cell") {
            group.cellSize = ParseValue<Vec2>(value).value_or(group.cellSize);
        } else if (key == "columns") {
            group.columns = ParseValue<int>(value).value_or(0);
        } else {
            continue;
        }
        if (!ok) context.Error(element.place, "bad " + key + " \"" + value + "\"");
        used.push_back(key);
    }
    return node;
}

/// The type sizes of the style guide: titles 62, prices 52, labels 42, body text 36, the smallest 26. White
/// text gets a dark outline so it reads on any colour.
TextSettings LabelStyle(std::string_view style) {
    TextSettings settings;
    settings.style = FontStyle::Bold;
    settings.color = Color::FromHex("#54305E");
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    auto outlined = [&settings](float width) {
        settings.color = Color::FromHex("#FFFDFA");
        settings.outlineColor = Color::FromHex("#54305E");
        settings.outlineWidth = width;
    };
    if (style == "title") {
        settings.fontSize = 62;
        outlined(5);
    } else if (style == "price") {
        settings.fontSize = 52;
        outlined(4);
    } else if (style == "button") {
        settings.fontSize = 46;
        outlined(4);
    } else if (style == "body") {
        settings.fontSize = 36;
        settings.style = FontStyle::Regular;
        settings.horizontal = HorizontalAlign::Left;
    } else if (style == "small") {
        settings.fontSize = 26;
    } else {
        settings.fontSize = 42;
    }
    return settings;
}

bool ApplyLabelAttribute(Label& label, TextSettings& settings, std::string_view key, std::string_view value,
                         BuildContext& context, const SourcePlace& place) {
    auto bad = [&] { context.Error(place, "bad " + std::string(key) + " \"" + std::string(value) + "\""); };
    if (key == "text") {
        // Keys are looked up; a missing translation shows the key itself.
        label.SetText(context.lookup.translate ? context.lookup.translate(value) : std::string(value));
    } else if (key == "markup") {
        label.SetMarkup(context.lookup.translate ? context.lookup.translate(value) : std::string(value));
    } else if (key == "style") {
        settings = LabelStyle(value);
    } else if (key == "fontSize") {
        if (auto size = ParseValue<float>(value)) settings.fontSize = *size; else bad();
    } else if (key == "color") {
        if (auto color = ParseValue<Color>(value)) settings.color = *color; else bad();
    } else if (key == "outline") {
        // "#RRGGBB,width"
        const auto comma = value.find(',');
        auto color = ParseValue<Color>(value.substr(0, comma));
        auto width = comma == std::string_view::npos ? std::optional<float>(4) : ParseValue<float>(value.substr(comma + 1));
        if (color && width) {
            settings.outlineColor = *color;
            settings.outlineWidth = *width;
        } else {
            bad();
        }
    } else if (key == "align") {
        if (value == "left") settings.horizontal = HorizontalAlign::Left;
        else if (value == "center") settings.horizontal = HorizontalAlign::Center;
        else if (value == "right") settings.horizontal = HorizontalAlign::Right;
        else bad();
    } else if (key == "valign") {
        if (value == "top") settings.vertical = VerticalAlign::Top;
        else if (value == "middle") settings.vertical = VerticalAlign::Middle;
        else if (value == "bottom") settings.vertical = VerticalAlign::Bottom;
        else bad();
    } else if (key == "wrap") {
        settings.wrap = ParseValue<bool>(value).value_or(true);
    } else if (key == "bold") {
        settings.style = ParseValue<bool>(value).value_or(true) ? FontStyle::Bold : FontStyle::Regular;
    } else if (key == "autosize") {
        // "min,max"
        if (auto range = ParseValue<Vec2>(value)) {
            settings.autoSize = true;
            settings.minSize = range->x;
            settings.maxSize = range->y;
        } else {
            bad();
        }
    } else if (key == "overflow") {
        if (value == "ellipsis") settings.overflow = TextOverflow::Ellipsis;
        else if (value == "truncate") settings.overflow = TextOverflow::Truncate;
        else settings.overflow = TextOverflow::Overflow;
    } else if (key == "sprites") {
        label.SetSpriteSheet(value);
    } else {
        return false;
    }
    return true;
}

bool RegisterBuiltIns() {
    TemplateBuilder::RegisterElement("Label", [](Node& parent, const MarkupElement& element, BuildContext& context,
                                                 std::vector<std::string>& used) -> Node& {
        Node& node = UiNode(parent, element);
        auto& label = node.AddComponent<Label>();
        TextSettings settings = LabelStyle(element.Attribute("style") ? *element.Attribute("style") : "");
        label.SetSpriteSheet("inline");
        for (const auto& [key, value] : element.attributes) {
            if (key == "style") {
                used.push_back(key);
                continue;
            }
            if (ApplyLabelAttribute(label, settings, key, value, context, element.place)) used.push_back(key);
        }
        label.SetSettings(settings);
        return node;
    });
    TemplateBuilder::RegisterElement("Panel", [](Node& parent, const MarkupElement& e, BuildContext&, std::vector<std::string>&) -> Node& {
        return UiNode(parent, e);
    });
    TemplateBuilder::RegisterElement("Column", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
        return BuildLayout(p, e, c, u, LayoutGroup::Direction::Column);
    });
    TemplateBuilder::RegisterElement("Row", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
        return BuildLayout(p, e, c, u, LayoutGroup::Direction::Row);
    });
    TemplateBuilder::RegisterElement("Grid", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
        return BuildLayout(p, e, c, u, LayoutGroup::Direction::Grid);
    });
    auto image = [](Node& parent, const MarkupElement& element, BuildContext& context, std::vector<std::string>& used) -> Node& {
        Node& node = UiNode(parent, element);
        auto& img = node.AddComponent<Image>();
        for (const auto& [key, value] : element.attributes) {
            if (ApplyImageAttribute(img, key, value, context, element.place)) used.push_back(key);
        }
        return node;
    };
    TemplateBuilder::RegisterElement("Image", image);
    TemplateBuilder::RegisterElement("Button", [image](Node& parent, const MarkupElement& element, BuildContext& context,
                                                       std::vector<std::string>& used) -> Node& {
        Node& node = image(parent, element, context, used);
        auto& button = node.AddComponent<Button>();
        if (const auto* interactable = element.Attribute("interactable")) {
            button.SetInteractable(ParseValue<bool>(*interactable).value_or(true));
            used.emplace_back("interactable");
        }
        return node;
    });
    TemplateBuilder::RegisterElement("Canvas", [](Node& parent, const MarkupElement& element, BuildContext&,
                                                  std::vector<std::string>& used) -> Node& {
        const auto* name = element.Attribute("name");
        Node& node = parent.CreateChild(name ? *name : "Canvas");
        auto& canvas = node.AddComponent<Canvas>();
        if (const auto* order = element.Attribute("order")) {
            canvas.SetSortingOrder(ParseValue<int>(*order).value_or(0));
            used.emplace_back("order");
        }
        if (const auto* match = element.Attribute("match")) {
            canvas.SetMatch(ParseValue<float>(*match).value_or(0.5f));
            used.emplace_back("match");
        }
        return node;
    });
    TemplateBuilder::RegisterElement("Node", [](Node& parent, const MarkupElement& element, BuildContext&, std::vector<std::string>&) -> Node& {
        const auto* name = element.Attribute("name");
        return parent.CreateChild(name ? *name : "Node");
    });
    TemplateBuilder::RegisterElement("Sprite", [](Node& parent, const MarkupElement& element, BuildContext& context,
                                                  std::vector<std::string>& used) -> Node& {
        const auto* name = element.Attribute("name");
        Node& node = parent.CreateChild(name ? *name : "Sprite");
        auto& sprite = node.AddComponent<SpriteRenderer>();
        for (const auto& [key, value] : element.attributes) {
            if (key == "sprite") {
                sprite.SetSprite(LookUpSprite(value, context, element.place));
            } else if (key == "layer") {
                sprite.SetSorting(ParseValue<std::int16_t>(value).value_or(0), sprite.SortingOrder());
            } else if (key == "order") {
                sprite.SetSorting(sprite.SortingLayer(), ParseValue<std::int16_t>(value).value_or(0));
            } else if (key == "flip") {
                sprite.SetFlipX(ParseValue<bool>(value).value_or(false));
            } else if (key == "color") {
                sprite.SetColor(ParseValue<Color>(value).value_or(Color::White()));
            } else {
                continue;
            }
            used.push_back(key);
        }
        return node;
    });
    TemplateBuilder::RegisterElement("Camera", [](Node& parent, const MarkupElement& element, BuildContext&,
                                                  std::vector<std::string>& used) -> Node& {
        const auto* name = element.Attribute("name");
        Node& node = parent.CreateChild(name ? *name : "Camera");
        auto& camera = node.AddComponent<Camera>();
        if (const auto* size = element.Attribute("size")) {
            camera.SetOrthographicSize(ParseValue<float>(*size).value_or(45));
            used.emplace_back("size");
        }
        if (const auto* depth = element.Attribute("depth")) {
            camera.SetDepth(ParseValue<int>(*depth).value_or(0));
            used.emplace_back("depth");
        }
        if (const auto* clear = element.Attribute("clear")) {
            camera.SetClearColor(ParseValue<Color>(*clear));
            used.emplace_back("clear");
        }
        return node;
    });
    return true;
}

std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

/// Anchors by name, for readable files: "top", "bottom-right", "stretch".
std::optional<std::pair<Vec2, Vec2>> NamedAnchor(std::string_view name) {
    if (name == "stretch") return std::pair{Vec2{0, 0}, Vec2{1, 1}};
    if (name == "stretch-top") return std::pair{Vec2{0, 0}, Vec2{1, 0}};
    if (name == "stretch-bottom") return std::pair{Vec2{0, 1}, Vec2{1, 1}};
    if (name == "stretch-left") return std::pair{Vec2{0, 0}, Vec2{0, 1}};
    if (name == "stretch-right") return std::pair{Vec2{1, 0}, Vec2{1, 1}};
    static const std::pair<std::string_view, Vec2> points[] = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 0}}, {"bottom", {0.5f, 1}}, {"left", {0, 0.5f}},
        {"right", {1, 0.5f}}, {"top-left", {0, 0}}, {"top-right", {1, 0}}, {"bottom-left", {0, 1}},
        {"bottom-right", {1, 1}}};
    for (const auto& [key, point] : points) {
        if (key == name) return std::pair{point, point};
    }
    if (auto point = ParseValue<Vec2>(name)) return std::pair{*point, *point};
    return std::nullopt;
}

}  // namespace

void EnsureBuiltIns();

void TemplateBuilder::RegisterElement(std::string tag, ElementBuilder builder) {
    Builders()[std::move(tag)] = std::move(builder);
}

void EnsureBuiltIns() {
    static const bool registered = RegisterBuiltIns();
    (void)registered;
}

bool TemplateBuilder::IsElement(std::string_view tag) {
    EnsureBuiltIns();
    return tag == "Use" || Builders().contains(std::string(tag));
}

Node& TemplateBuilder::Build(Node& parent, const MarkupElement& element, BuildContext& context) {
    EnsureBuiltIns();
    Instance instance;
    Node& node = BuildInto(parent, element, context, instance);
    Finish(instance, context);
    return node;
}

void TemplateBuilder::BuildChildren(Node& parent, const MarkupElement& root, BuildContext& context) {
    EnsureBuiltIns();
    Instance instance;
    BuildChildrenInto(parent, root, context, instance);
    Finish(instance, context);
}

const MarkupElement* TemplateLibrary::Get(std::string_view name, BuildContext& context, const SourcePlace& from) {
    const std::string key(name);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second.get();
    if (key.find("..") != std::string::npos) {
        context.Error(from, "bad template name \"" + key + "\"");
        return nullptr;
    }
    const std::string path = _root + "/templates/" + key + ".xml";
    bool ok = false;
    const std::string text = ReadFile(path, ok);
    if (!ok) {
        context.Error(from, "no template \"" + key + "\"");
        return nullptr;
    }
    std::string error;
    auto parsed = ParseMarkup(text, "templates/" + key + ".xml", &error);
    if (!parsed) {
        context.errors.push_back(error);
        return nullptr;
    }
    auto& slot = _cache[key];
    slot = std::make_unique<MarkupElement>(std::move(*parsed));
    return slot.get();
}

void TemplateLibrary::AddText(std::string name, std::string_view xml, BuildContext& context) {
    std::string error;
    auto parsed = ParseMarkup(xml, name, &error);
    if (!parsed) {
        context.errors.push_back(error);
        return;
    }
    _cache[std::move(name)] = std::make_unique<MarkupElement>(std::move(*parsed));
}

bool ApplyNodeAttribute(Node& node, std::string_view key, std::string_view value, BuildContext& context,
                        const SourcePlace& place) {
    auto bad = [&] {
        context.Error(place, "bad " + std::string(key) + " \"" + std::string(value) + "\"");
        return true;
    };
    if (key == "name") {
        node.SetName(std::string(value));
        return true;
    }
    if (key == "active") {
        auto active = ParseValue<bool>(value);
        if (!active) return bad();
        node.SetActive(*active);
        return true;
    }
    if (auto* rect = node.GetComponent<RectTransform>()) {
        if (key == "anchor") {
            auto anchor = NamedAnchor(value);
            if (!anchor) return bad();
            rect->SetAnchors(anchor->first, anchor->second);
            // A point anchor pulls the pivot with it, so "top" sits at the top edge.
            if (anchor->first == anchor->second) rect->SetPivot(anchor->first);
            return true;
        }
        if (key == "pivot") {
            auto pivot = NamedAnchor(value);
            if (!pivot) return bad();
            rect->SetPivot(pivot->first);
            return true;
        }
        if (key == "pos") {
            auto pos = ParseValue<Vec2>(value);
            if (!pos) return bad();
            rect->SetAnchoredPosition(*pos);
            return true;
        }
        if (key == "size") {
            auto size = ParseValue<Vec2>(value);
            if (!size) return bad();
            rect->SetSizeDelta(*size);
            return true;
        }
        if (key == "width" || key == "height") {
            auto length = ParseValue<float>(value);
            if (!length) return bad();
            auto size = rect->SizeDelta();
            (key == "width" ? size.x : size.y) = *length;
            rect->SetSizeDelta(size);
            return true;
        }
        if (key == "margin") {
            float m[4] = {0, 0, 0, 0};
            std::stringstream in{std::string(value)};
            std::string part;
            int count = 0;
            while (count < 4 && std::getline(in, part, ',')) {
                auto v = ParseValue<float>(part);
                if (!v) return bad();
                m[count++] = *v;
            }
            if (count == 1) m[1] = m[2] = m[3] = m[0];
            rect->Stretch(m[0], m[1], m[2], m[3]);
            return true;
        }
        if (key == "flex" || key == "prefer") {
            auto* element = node.GetComponent<LayoutElement>();
            if (!element) element = &node.AddComponent<LayoutElement>();
            if (key == "flex") {
                element->flexible = ParseValue<float>(value).value_or(0);
            } else if (auto v = ParseValue<Vec2>(value)) {
                element->preferred = *v;
            } else {
                return bad();
            }
            return true;
        }
        return false;
    }
    if (key == "position") {
        auto p = ParseValue<Vec2>(value);
        if (!p) return bad();
        node.SetLocalPosition(*p);
        return true;
    }
    if (key == "scale") {
        auto s = ParseValue<Vec2>(value);
        if (!s) return bad();
        node.SetLocalScale(*s);
        return true;
    }
    if (key == "rotation") {
        auto r = ParseValue<float>(value);
        if (!r) return bad();
        node.SetLocalRotation(*r);
        return true;
    }
    return false;
}

}  // namespace engine
