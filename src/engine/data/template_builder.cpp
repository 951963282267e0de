/*
 * Turns parsed markup elements into a tree of nodes and components, and reads and caches the
 * template files and widget style that this needs. An element's tag picks a registered builder, a
 * nested template or a component type. The builder takes the attributes it knows, and the
 * remaining ones go to the general node attributes. References between components are wired only
 * after the whole instance is built, and injection follows that, so an element may name an id that
 * comes later in the file. The build context travels through every step, carrying lookups, nesting
 * depth and collected errors, so a mistake in the markup is reported while the rest is still
 * built.
 */
#include "engine/data/template_builder.h"

#include "engine/core/log.h"
#include "engine/data/component_registry.h"
#include "engine/data/value_parse.h"
#include "engine/data/widget_style.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

/// One instantiated file or template: its ids and the components it created.
struct Instance {
    // Each template in use gets its own map, so two uses of one template can both hold an id
    // "title" without clashing.
    std::unordered_map<std::string, Node*> ids;
    struct Created {
        Component* component;
        const ComponentType* type;
        const MarkupElement* element;
    };
    // Kept in the order of building. The element pointers lead into the parsed tree, which must
    // therefore stay alive until Finish has run.
    std::vector<Created> created;
};

}  // namespace

// True for text that looks like a translation key: capitals, digits and underscores, starting with
// a letter, holding at least one underscore and not ending in one. "SHOP_TITLE" passes, while "OK"
// (no underscore), "SHOP_" and "Shop_A" do not. The empty check comes first because front() and
// back() need a character.
bool IsTextKey(std::string_view text) {
    if (text.empty() || text.front() < 'A' || text.front() > 'Z' || text.back() == '_') return false;
    bool underscore = false;
    for (char c : text) {
        if (c == '_') {
            underscore = true;
        } else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return underscore;
}

// Text shaped like a key but unknown to the lookup is an error and gives an empty string, so a raw
// key does not reach the screen. Without a `defines` function that check is skipped, and without a
// `translate` function the text is returned as written.
std::string BuildContext::Translate(std::string_view text, const SourcePlace& place) {
    if (IsTextKey(text) && lookup.defines && !lookup.defines(text)) {
        Error(place, "no language has a text for " + std::string(text));
        return {};
    }
    return lookup.translate ? lookup.translate(text) : std::string(text);
}

// A missing binding is thrown without the component that asked for it, so the exception is built
// again under the component's type name to get a message that names it. Other exceptions keep
// their own text after that name. Both begin with the place in the markup.
std::string InjectionProblem(const CreatedComponent& created, const std::exception& error) {
    std::string reason;
    if (const auto* missing = dynamic_cast<const MissingBindings*>(&error)) {
        const MissingBindings named(created.type->name, missing->Missing());
        reason = named.what();
    } else {
        reason = created.type->name + " could not be injected: " + error.what();
    }
    return created.place.Text() + ": " + reason;
}

namespace {

// A static inside a function exists from its first use, so code that registers elements while
// other globals are still being set up finds a ready map.
std::unordered_map<std::string, ElementBuilder>& Builders() {
    static std::unordered_map<std::string, ElementBuilder> builders;
    return builders;
}

// How many uses may be nested inside one another. Depth starts at 0, so the sixteenth nested use
// is still built at depth 15 and the next is refused, which ends the recursion of a template that
// uses itself.
constexpr int kDeepestTemplate = 16;

// Declared ahead because building an element, its children and a used template call one another in
// a circle.
Node& BuildInto(Node& parent, const MarkupElement& element, BuildContext& context, Instance& instance);

// The nodes returned for the children are not needed: each child attaches itself to `node`, and a
// component element adds its component to `node` directly.
void BuildChildrenInto(Node& node, const MarkupElement& element, BuildContext& context, Instance& instance) {
    for (const auto& child : element.children) BuildInto(node, child, context, instance);
}

/// Wires the references of everything an instance created, then lets the container inject it.
void Finish(Instance& instance, BuildContext& context) {
    // Looks only at this instance's ids. A component inside a template therefore cannot reach an
    // id of the file that uses the template, nor the other way round, except through the id
    // written on the Use element.
    auto find = [&](std::string_view id) -> Node* {
        auto it = instance.ids.find(std::string(id));
        return it == instance.ids.end() ? nullptr : it->second;
    };
    for (const auto& created : instance.created) {
        // The id for a reference field is the value of the attribute with the field's name, or the
        // field's name itself when that attribute is absent. A field "title" finds the node with
        // id "title" by default, and title="header" points it at "header".
        auto idFor = [&](std::string_view field) -> std::string_view {
            if (const auto* given = created.element->Attribute(field)) return *given;
            return field;
        };
        std::string error;
        // A reference that fails is reported and the loop goes on, so one build lists the broken
        // references of all its components.
        if (!created.type->bindReferences(*created.component, find, idFor, error)) {
            context.Error(created.element->place, created.type->name + ": " + error);
        }
    }
    // A list for deferred injection takes precedence over a container: the components are only
    // noted there, with their place for later messages, and whoever owns the list injects them.
    // With neither a list nor a container the components stay uninjected.
    if (context.deferredInjection) {
        for (const auto& created : instance.created)
            context.deferredInjection->push_back({created.component, created.type, created.element->place});
    } else if (context.container) {
        for (const auto& created : instance.created) {
            // Caught for each component separately, so one that cannot be injected does not keep
            // those after it from being injected.
            try {
                created.type->inject(*created.component, *context.container);
            } catch (const std::exception& error) {
                context.errors.push_back(
                    InjectionProblem({created.component, created.type, created.element->place}, error));
            }
        }
    }
}

// Builds a template in place of a Use element. Two instances are in play: `inner` holds what the
// template file wrote, `outer` what the file containing the Use wrote. On an error the parent is
// returned and the children of the Use are not built.
Node& BuildUse(Node& parent, const MarkupElement& element, BuildContext& context, Instance& outer) {
    const auto* name = element.Attribute("template");
    if (!name) {
        context.Error(element.place, "Use needs a template");
        return parent;
    }
    // Both failures share this branch, and the message tells them apart by whether there is a
    // library at all.
    if (!context.library || context.depth >= kDeepestTemplate) {
        context.Error(element.place,
                      context.library ? "templates nest too deep (a template uses itself?)" : "no templates");
        return parent;
    }
    const MarkupElement* root = context.library->Get(*name, context, element.place);
    if (!root) return parent;
    // Counts only while the template's own content is built. It drops again before the children of
    // the Use are built, since those belong to the outer file's level.
    ++context.depth;
    Instance inner;
    // The template's root element is built as it stands, then the Use element's attributes adjust it.
    Node& node = BuildInto(parent, *root, context, inner);
    --context.depth;
    // The template is wired from its own ids before anything of the Use element is applied, so its
    // inner references do not depend on where it is used.
    Finish(inner, context);
    for (const auto& [key, value] : element.attributes) {
        if (key == "template") continue;
        if (key == "id") {
            // The id goes to the outer instance, which lets the using file refer to the template's
            // root. An id that the template gives its root itself stays known only inside the
            // template.
            outer.ids[value] = &node;
            continue;
        }
        if (!ApplyNodeAttribute(node, key, value, context, element.place)) {
            context.Error(element.place, "Use: no attribute " + key);
        }
    }
    // Children written inside the Use hang from the template's root node, but their ids and
    // components are counted to the outer instance and are wired along with the file that wrote
    // them.
    BuildChildrenInto(node, element, context, outer);
    return node;
}

// Tags are tried in a fixed order: Use, then registered builders, then component types. A builder
// therefore hides a component type of the same name. A component or an unknown tag makes no node,
// and the parent is returned instead.
Node& BuildInto(Node& parent, const MarkupElement& element, BuildContext& context, Instance& instance) {
    if (element.tag == "Use") return BuildUse(parent, element, context, instance);
    auto& builders = Builders();
    if (auto it = builders.find(element.tag); it != builders.end()) {
        std::vector<std::string> used;
        // The builder may set childTarget to send the element's children to an inner node. It is
        // cleared before the call so that nothing older is taken for its answer, and again after
        // copying because the nested builds share this context.
        context.childTarget = nullptr;
        Node& node = it->second(parent, element, context, used);
        Node& childTarget = context.childTarget ? *context.childTarget : node;
        context.childTarget = nullptr;
        for (const auto& [key, value] : element.attributes) {
            // The builder lists in `used` the attributes it has dealt with. Whatever is left must
            // be a general node attribute or it is reported as unknown, so a builder that reads a
            // key without listing it causes a false error here unless the node knows that key too.
            if (std::find(used.begin(), used.end(), key) != used.end()) continue;
            if (key == "id") {
                if (instance.ids.contains(value))
                    context.Error(element.place, "id \"" + value + "\" is used twice");
                instance.ids[value] = &node;
                // An id also serves as the node's name when no better one was given: an Image with
                // id="icon" starts out named "Image" and becomes "icon", while name="Coin"
                // id="icon" keeps "Coin".
                if (node.Name().empty() || node.Name() == element.tag) node.SetName(value);
                continue;
            }
            if (!ApplyNodeAttribute(node, key, value, context, element.place)) {
                context.Error(element.place, element.tag + ": no attribute " + key);
            }
        }
        BuildChildrenInto(childTarget, element, context, instance);
        return node;
    }
    if (const ComponentType* type = ComponentRegistry::Instance().Find(element.tag)) {
        // Children of a component are reported and then ignored; the component itself is still
        // added and set up.
        if (!element.children.empty())
            context.Error(element.place, element.tag + " is a component and holds no children");
        Component& component = type->add(parent);
        for (const auto& [key, value] : element.attributes) {
            std::string error;
            if (!type->setAttribute(component, key, value, context, error))
                context.Error(element.place, element.tag + ": " + error);
        }
        // The element is remembered because its attributes are read once more in Finish, where
        // they supply the ids of reference fields. At this point nodes further down the file do
        // not exist yet.
        instance.created.push_back({&component, type, &element});
        return parent;
    }
    context.Error(element.place, "unknown element " + element.tag);
    return parent;
}

// ---- built-in elements ----------------------------------------------------------------------------------

Node& UiNode(Node& parent, const MarkupElement& element) {
    // The name is read here without being listed as used, so BuildInto applies it a second time
    // with the same value. The RectTransform added below is what makes ApplyNodeAttribute accept
    // layout keys such as anchor, pos and size.
    const auto* name = element.Attribute("name");
    Node& node = parent.CreateChild(name ? *name : element.tag);
    node.AddComponent<RectTransform>();
    return node;
}

// A context with no sprite lookup and a name the lookup does not know give the same error. Callers
// must expect null.
const SpriteFrame* LookUpSprite(std::string_view name, BuildContext& context, const SourcePlace& place) {
    const SpriteFrame* frame = context.lookup.sprite ? context.lookup.sprite(name) : nullptr;
    if (!frame) context.Error(place, "no sprite \"" + std::string(name) + "\"");
    return frame;
}

// Returns false only for a key that is not an image attribute. A known key with a bad value still
// returns true, so it counts as used and is not reported again as an unknown attribute.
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
        // Any word other than "radial" and "vertical" means horizontal. The current amount is
        // handed back with the new kind, so an amount attribute written before fill is not lost.
        const auto fill = value == "radial"     ? Image::Fill::Radial
                          : value == "vertical" ? Image::Fill::Vertical
                                                : Image::Fill::Horizontal;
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

// Shared by Column, Row and Grid, which differ only in `direction`. Layout attributes are consumed
// here, while position and size of the node itself are left to BuildInto.
Node& BuildLayout(Node& parent, const MarkupElement& element, BuildContext& context,
                  std::vector<std::string>& used, LayoutGroup::Direction direction) {
    Node& node = UiNode(parent, element);
    auto& group = node.AddComponent<LayoutGroup>();
    group.direction = direction;
    for (const auto& [key, value] : element.attributes) {
        bool ok = true;
        if (key == "gap") {
            group.gap = ParseValue<float>(value).value_or(0);
        } else if (key == "padding") {
            // One number applies to all four sides and two are repeated in pairs: "8" gives
            // 8,8,8,8 and "8,4" gives 8,4,8,4. Numbers after the fourth are ignored, and a part
            // that is no number counts as 0.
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
                // The main axis is x for a Row and y for a Column or Grid. "end" in a Row sets
                // align.x to 1 and leaves align.y alone, whereas "center" sets both axes to 0.5.
                if (direction == LayoutGroup::Direction::Row) {
                    group.align.x = f;
                } else {
                    group.align.y = f;
                }
            };
            if (value == "center")
                along(0.5f),
                    (direction == LayoutGroup::Direction::Row ? group.align.y : group.align.x) = 0.5f;
            else if (value == "start")
                along(0);
            else if (value == "end")
                along(1);
            else if (auto v = ParseValue<Vec2>(value))
                group.align = *v;
            else
                ok = false;
        } else if (key == "stretch") {
            group.stretch = ParseValue<bool>(value).value_or(false);
        } else if (key == "fit") {
            // "both" turns on the two directions, "width" or "height" one of them, and any other
            // word turns both off.
            group.fitWidth = value == "both" || value == "width";
            group.fitHeight = value == "both" || value == "height";
        } else if (key == "cell") {
            group.cellSize = ParseValue<Vec2>(value).value_or(group.cellSize);
        } else if (key == "columns") {
            group.columns = ParseValue<int>(value).value_or(0);
        } else {
            // Leaves the key out of `used`, so BuildInto offers it to the node attributes.
            continue;
        }
        // Only align clears `ok`. The key is listed as used all the same, which keeps a bad value
        // from being reported a second time as an unknown attribute.
        if (!ok) context.Error(element.place, fmt::format("bad {} \"{}\"", key, value));
        used.push_back(key);
    }
    return node;
}

/// The widget kit's looks; null, with the reason in `context`, when they could not be read.
const WidgetStyle* StyleOf(BuildContext& context, const SourcePlace& place) {
    // Both ways of failing leave a message in the context, here or inside TemplateLibrary::Style,
    // so callers test for null and need not report anything about the style itself.
    if (!context.library) {
        context.Error(place, "no widget style: this build has no template library");
        return nullptr;
    }
    return context.library->Style(context, place);
}

/// A label style of the widget style; a missing one is reported and leaves the label unstyled.
TextSettings LabelStyle(std::string_view name, BuildContext& context, const SourcePlace& place) {
    // A missing style has already been reported by StyleOf, so default settings are returned
    // without another message. An unknown label name is reported below, at the element that asked
    // for it.
    const WidgetStyle* style = StyleOf(context, place);
    if (!style) return {};
    if (const TextSettings* settings = style->Label(name)) return *settings;
    context.Error(place, "no label style \"" + std::string(name) + "\"");
    return {};
}

/// A built-in widget's default for one of its attributes, from the widget style; empty when it has none.
std::string StyleDefault(const MarkupElement& element, std::string_view key, BuildContext& context) {
    // Defaults are stored under the element's tag, so one function serves all widgets: for a
    // Toggle and the key "offSprite" it asks for the Toggle's offSprite. A widget that reads a new
    // default needs an entry for it in the style.
    const WidgetStyle* style = StyleOf(context, element.place);
    if (!style) return {};
    if (const std::string* value = style->Default(element.tag, key)) return *value;
    context.Error(element.place, "the widget style has no " + element.tag + " " + std::string(key));
    return {};
}

/// A colour default of a built-in widget.
Color StyleColour(const MarkupElement& element, std::string_view key, BuildContext& context) {
    // A value that does not parse as a colour gives the clear colour, so the part is there but not
    // visible.
    return ParseValue<Color>(StyleDefault(element, key, context)).value_or(Color::Clear());
}

// Some attributes act on the label at once and others only change `settings`. The caller has to
// hand the settings to the label after the last attribute, or the changes to them have no effect.
bool ApplyLabelAttribute(Label& label, TextSettings& settings, std::string_view key, std::string_view value,
                         BuildContext& context, const SourcePlace& place) {
    if (key == "text") {
        label.SetText(context.Translate(value, place));
    } else if (key == "markup") {
        label.SetMarkup(context.Translate(value, place));
    } else if (key == "style") {
        // Replaces all settings at once and so drops text settings applied earlier. The Label
        // builder avoids this by choosing the style before its loop and skipping the key inside
        // it.
        settings = LabelStyle(value, context, place);
    } else if (ApplyTextSetting(settings, key, value, context, place)) {
    } else if (key == "sprites") {
        label.SetSpriteSheet(value);
    } else {
        return false;
    }
    return true;
}

/// Particle settings from attributes: sprite, rate, burst, lifetime/speed/size/rotation as "min,max", gravity
/// "x,y", colour and colour2, direction and spread in degrees, shape (point, circle, box, cone), radius, box,
/// duration, loop, max, drag, fade (alpha falls to 0 over the life), grow ("start,end" size factors).
bool ApplyParticleAttribute(ParticleSettings& settings, std::string_view key, std::string_view value,
                            BuildContext& context, const SourcePlace& place) {
    // Reads "min,max" into a particle range. A bad value is reported and the range keeps what it
    // had.
    auto range = [&](ParticleRange& target) {
        if (auto v = ParseValue<Vec2>(value)) {
            target = {v->x, v->y};
        } else {
            context.Error(place, "bad " + std::string(key) + " \"" + std::string(value) + "\"");
        }
    };
    // The type to parse follows from the field passed in, so the same lambda reads floats, whole
    // numbers, switches, colours and vectors. A bad value is reported and leaves the field
    // unchanged.
    auto number = [&](auto& target) {
        using T = std::remove_reference_t<decltype(target)>;
        if (auto v = ParseValue<T>(value)) {
            target = *v;
        } else {
            context.Error(place, "bad " + std::string(key) + " \"" + std::string(value) + "\"");
        }
    };
    if (key == "sprite") {
        // Texture and uv are taken only from a sprite that was found; otherwise the settings keep
        // theirs and the error has already been reported.
        if (const SpriteFrame* frame = LookUpSprite(value, context, place)) {
            settings.texture = frame->texture;
            settings.uv = frame->uv;
        }
    } else if (key == "rate") {
        number(settings.rate);
    } else if (key == "burst") {
        // The count is read into a local first, because the attribute replaces the whole list of
        // bursts with a single one. A bad number is reported and gives a burst of 0.
        int count = 0;
        number(count);
        settings.bursts = {ParticleBurst{0, count}};
    } else if (key == "lifetime") {
        range(settings.lifetime);
    } else if (key == "speed") {
        range(settings.speed);
    } else if (key == "particleSize") {
        // The keys particleSize and spin are named apart from size and rotation, which stay free
        // for the node: on a Particles element, size="400,300" sizes its rectangle and not its
        // particles.
        range(settings.size);
    } else if (key == "spin") {
        range(settings.rotation);
    } else if (key == "gravity") {
        number(settings.gravity);
    } else if (key == "colour") {
        // Sets both ends of the colour range, so one colour alone gives particles without
        // variation. A colour2 must come after colour in the file, since this line overwrites the
        // second end.
        number(settings.startColorA);
        settings.startColorB = settings.startColorA;
    } else if (key == "colour2") {
        number(settings.startColorB);
    } else if (key == "direction") {
        number(settings.emitter.direction);
    } else if (key == "spread") {
        number(settings.emitter.spread);
    } else if (key == "shape") {
        if (value == "point")
            settings.emitter.shape = EmitterShape::Point;
        else if (value == "circle")
            settings.emitter.shape = EmitterShape::Circle;
        else if (value == "box")
            settings.emitter.shape = EmitterShape::Box;
        else if (value == "cone")
            settings.emitter.shape = EmitterShape::Cone;
        else
            context.Error(place, "bad shape \"" + std::string(value) + "\"");
    } else if (key == "radius") {
        number(settings.emitter.radius);
    } else if (key == "box") {
        number(settings.emitter.size);
    } else if (key == "duration") {
        number(settings.duration);
    } else if (key == "loop") {
        number(settings.loop);
    } else if (key == "max") {
        number(settings.maxParticles);
    } else if (key == "drag") {
        number(settings.drag);
    } else if (key == "fade") {
        // The curve runs from full alpha at time 0 to none at time 1 of a particle's life.
        // fade="false" leaves the curve as it is.
        if (ParseValue<bool>(value).value_or(false))
            settings.alphaOverLife = ParticleCurve{{0.0f, 1.0f}, {1.0f, 0.0f}};
    } else if (key == "grow") {
        // Factors at birth and at the end of life: "1,0.5" starts at full size and shrinks to
        // half.
        if (auto v = ParseValue<Vec2>(value))
            settings.sizeOverLife = ParticleCurve{{0.0f, v->x}, {1.0f, v->y}};
    } else {
        return false;
    }
    return true;
}

/// A child image that fills its parent, for the parts of composite widgets.
Node& FillingImage(Node& parent, const char* name, const SpriteFrame* sprite, Vec2 margin = {0, 0}) {
    // The margin is the same on opposite sides: {6, 6} insets the image by 6 all round. The image
    // is no raycast target, which leaves touches to the widget's own node.
    Node& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Stretch(margin.x, margin.y, margin.x, margin.y);
    auto& image = node.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return node;
}

/// The sprite an attribute names, else the widget style's default for it.
const SpriteFrame* OptionalSprite(const MarkupElement& element, const char* key, BuildContext& context,
                                  std::vector<std::string>& used) {
    // Listed as used even when the sprite is not found, so a wrong sprite name gives one error
    // about the sprite and none about the attribute.
    if (const auto* name = element.Attribute(key)) {
        used.emplace_back(key);
        return LookUpSprite(*name, context, element.place);
    }
    return LookUpSprite(StyleDefault(element, key, context), context, element.place);
}

// Adds a child label stretched over the widget with 24 free on the left and right. The caret of an
// InputField is placed by the same 24, so change the two together.
Label& CaptionLabel(Node& parent, const char* name, std::string_view text, const TextSettings& settings) {
    Node& node = parent.CreateChild(name);
    node.AddComponent<RectTransform>().Stretch(24, 0, 24, 0);
    auto& label = node.AddComponent<Label>();
    label.SetSettings(settings);
    label.SetText(text);
    return label;
}

/// Shows a skeleton: file, skins (comma-separated, later ones over earlier), animation, loop.
template <class Shown>
void SetUpSkeleton(Shown& shown, const MarkupElement& element, BuildContext& context,
                   std::vector<std::string>& used) {
    // Works for both SkeletonGraphic and SkeletonRenderer, which offer the same calls. The data is
    // set first because skins and animations are looked up in the skeleton made from it; without a
    // file or its data the function reports and stops.
    const auto* file = element.Attribute("file");
    if (!file) {
        context.Error(element.place, element.tag + " needs a file");
        return;
    }
    used.emplace_back("file");
    auto data = context.lookup.skeleton ? context.lookup.skeleton(*file) : nullptr;
    if (!data) {
        context.Error(element.place, "no skeleton \"" + *file + "\"");
        return;
    }
    shown.SetData(data);
    if (const auto* skins = element.Attribute("skins")) {
        std::vector<std::string> names;
        // Cuts off one name per round. "base, hat" gives "base" and leaves " hat"; the next round
        // finds no comma, takes all of it, trims it to "hat" and empties the rest, which ends the
        // loop.
        std::string_view rest = *skins;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            names.emplace_back(detail::Trim(rest.substr(0, comma)));
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        shown.GetSkeleton()->SetSkins(names);
        used.emplace_back("skins");
    }
    if (const auto* animation = element.Attribute("animation")) {
        // An animation loops unless loop says otherwise, and a value that cannot be read also
        // counts as true. The loop attribute has a meaning only next to an animation, so it is
        // listed as used only here.
        const auto* loop = element.Attribute("loop");
        if (!shown.GetAnimationState()->SetAnimation(0, *animation,
                                                     !loop || ParseValue<bool>(*loop).value_or(true))) {
            context.Error(element.place, "no animation \"" + *animation + "\" in " + *file);
        }
        used.emplace_back("animation");
        if (loop) used.emplace_back("loop");
    }
}

// Each builder creates its node, adds the parts, lists the attributes it consumed and returns the
// node that receives the remaining ones. The looks of these widgets come mostly from the widget
// style, so a new part needs either an attribute or a style default.
void RegisterWidgets() {
    TemplateBuilder::RegisterElement("Skeleton",
                                     [](Node& parent, const MarkupElement& element, BuildContext& context,
                                        std::vector<std::string>& used) -> Node& {
                                         Node& node = UiNode(parent, element);
                                         SetUpSkeleton(node.AddComponent<SkeletonGraphic>(), element, context,
                                                       used);
                                         return node;
                                     });
    TemplateBuilder::RegisterElement(
        "WorldSkeleton",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            const auto* name = element.Attribute("name");
            // Created without a RectTransform, so this node is placed with position, scale and
            // rotation and does not accept anchors or pos.
            Node& node = parent.CreateChild(name ? *name : "Skeleton");
            auto& renderer = node.AddComponent<SkeletonRenderer>();
            SetUpSkeleton(renderer, element, context, used);
            // Drawn among the salon's sprites, so it sorts like one.
            if (const auto* layer = element.Attribute("layer")) {
                // Layer and order are set by one call, so each attribute passes the other's
                // current value along. Without that, setting one would reset the other.
                renderer.SetSorting(ParseValue<std::int16_t>(*layer).value_or(0), renderer.SortingOrder());
                used.emplace_back("layer");
            }
            if (const auto* order = element.Attribute("order")) {
                renderer.SetSorting(renderer.SortingLayer(), ParseValue<std::int16_t>(*order).value_or(0));
                used.emplace_back("order");
            }
            if (const auto* flip = element.Attribute("flip")) {
                renderer.SetFlipX(ParseValue<bool>(*flip).value_or(false));
                used.emplace_back("flip");
            }
            return node;
        });
    TemplateBuilder::RegisterElement(
        "Toggle",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            // The clear image gives the toggle a touch area over its whole rectangle, as the Off
            // and On pictures above it do not take part in raycasts.
            node.AddComponent<Image>().SetColor(Color::Clear());
            Node& off = FillingImage(node, "Off", OptionalSprite(element, "offSprite", context, used));
            Node& on = FillingImage(node, "On", OptionalSprite(element, "onSprite", context, used));
            auto& toggle = node.AddComponent<Toggle>();
            toggle.SetGraphics(&on, &off);
            if (const auto* value = element.Attribute("on")) {
                toggle.SetIsOn(ParseValue<bool>(*value).value_or(false));
                used.emplace_back("on");
            }
            return node;
        });
    TemplateBuilder::RegisterElement(
        "Slider",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            const SpriteFrame* trackSprite = OptionalSprite(element, "track", context, used);
            // A slim bar keeps a finger-high touch area: the node is the area, the track is drawn inside it.
            Node* track = &node;
            // With barHeight="20" on a node 90 high, the whole 90 can be touched while a strip 20
            // high is drawn. The track's anchors span the full width at mid-height, so its size
            // delta holds only the height. Without the attribute the node itself shows the track
            // sprite.
            if (const auto* drawn = element.Attribute("barHeight")) {
                used.emplace_back("barHeight");
                node.AddComponent<Image>().SetColor(Color::Clear());
                track = &node.CreateChild("Track");
                auto& rect = track->AddComponent<RectTransform>();
                rect.SetAnchors({0, 0.5f}, {1, 0.5f});
                rect.SetSizeDelta({0, ParseValue<float>(*drawn).value_or(0)});
                auto& image = track->AddComponent<Image>();
                image.SetSprite(trackSprite);
                image.SetRaycastTarget(false);
            } else {
                node.AddComponent<Image>().SetSprite(trackSprite);
            }
            // Placed inside the track and not the node, so a slim bar has a fill of matching
            // height, inset by 6 on each side.
            Node& fill =
                FillingImage(*track, "Fill", OptionalSprite(element, "fillSprite", context, used), {6, 6});
            Node& handle = node.CreateChild("Handle");
            const float side = 90;
            handle.AddComponent<RectTransform>().Place({0, 0.5f}, {0, 0}, {side, side});
            handle.AddComponent<Image>().SetSprite(OptionalSprite(element, "handleSprite", context, used));
            auto& slider = node.AddComponent<Slider>();
            // The range is 0 to 1 unless two numbers are given. Range and whole numbers are set
            // before the value, so value="7" with range="0,10" meets the final range. A value that
            // cannot be read falls back to the lower end.
            float min = 0, max = 1;
            if (const auto* range = element.Attribute("range")) {
                if (auto v = ParseValue<Vec2>(*range)) min = v->x, max = v->y;
                used.emplace_back("range");
            }
            slider.SetRange(min, max);
            if (const auto* whole = element.Attribute("whole")) {
                slider.SetWholeNumbers(ParseValue<bool>(*whole).value_or(false));
                used.emplace_back("whole");
            }
            if (const auto* value = element.Attribute("value")) {
                slider.SetValue(ParseValue<float>(*value).value_or(min));
                used.emplace_back("value");
            }
            slider.SetFill(&fill);
            slider.SetHandle(&handle);
            return node;
        });
    TemplateBuilder::RegisterElement("ScrollView",
                                     [](Node& parent, const MarkupElement& element, BuildContext& context,
                                        std::vector<std::string>& used) -> Node& {
                                         Node& node = UiNode(parent, element);
                                         auto& frame = node.AddComponent<Image>();
                                         // Unlike the other widgets, a scroll view has no default
                                         // sprite in the widget style: without the attribute its
                                         // frame is clear.
                                         if (const auto* sprite = element.Attribute("sprite")) {
                                             frame.SetSprite(LookUpSprite(*sprite, context, element.place));
                                             used.emplace_back("sprite");
                                         } else {
                                             frame.SetColor(Color::Clear());
                                         }
                                         Node& viewport = node.CreateChild("Viewport");
                                         viewport.AddComponent<RectTransform>().Stretch(8, 8, 8, 8);
                                         viewport.AddComponent<RectMask>();
                                         Node& content = viewport.CreateChild("Content");
                                         auto& rect = content.AddComponent<RectTransform>();
                                         // The content spans the viewport's width and hangs from
                                         // its top edge, as y is 0 at the top. With the pivot on
                                         // that edge too, the height that the column fits to its
                                         // children grows downwards.
                                         rect.SetAnchors({0, 0}, {1, 0});
                                         rect.SetPivot({0.5f, 0});
                                         rect.SetSizeDelta({0, 0});
                                         auto& column = content.AddComponent<LayoutGroup>();
                                         column.direction = LayoutGroup::Direction::Column;
                                         column.fitHeight = true;
                                         column.stretch = true;
                                         if (const auto* gap = element.Attribute("gap")) {
                                             column.gap = ParseValue<float>(*gap).value_or(0);
                                             used.emplace_back("gap");
                                         }
                                         auto& scroll = node.AddComponent<ScrollView>();
                                         scroll.SetViewport(&viewport);
                                         scroll.SetContent(&content);
                                         scroll.SetAxes(false, true);
                                         // Children written in the ScrollView element go into the
                                         // column inside the viewport, while the attributes still
                                         // apply to the outer node returned here.
                                         context.childTarget = &content;
                                         return node;
                                     });
    TemplateBuilder::RegisterElement(
        "InputField",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            node.AddComponent<Image>().SetSprite(OptionalSprite(element, "sprite", context, used));
            // Two lookups: the widget style names a label style for this widget, and that name is
            // then resolved to text settings. The settings are a copy, so turning off wrapping for
            // the single line does not touch the shared style.
            TextSettings settings =
                LabelStyle(StyleDefault(element, "style", context), context, element.place);
            settings.vertical = VerticalAlign::Middle;
            settings.wrap = false;
            auto& text = CaptionLabel(node, "Text", "", settings);
            // The placeholder copies the finished settings and changes only the colour, so the
            // hint stands exactly where typed text will appear.
            TextSettings faded = settings;
            faded.color = StyleColour(element, "placeholderColor", context);
            std::string hint;
            if (const auto* placeholder = element.Attribute("placeholder")) {
                hint = context.Translate(*placeholder, element.place);
                used.emplace_back("placeholder");
            }
            Label& placeholder = CaptionLabel(node, "Placeholder", hint, faded);
            Node& caret = node.CreateChild("Caret");
            // Placed 24 from the left edge, the side margin CaptionLabel gives the text, so the
            // caret of an empty field stands where the first character will be.
            caret.AddComponent<RectTransform>().Place({0, 0.5f}, {24, 0}, {4, 44});
            caret.AddComponent<Image>().SetColor(StyleColour(element, "caretColor", context));
            auto& field = node.AddComponent<InputField>();
            field.SetTextLabel(&text);
            field.SetPlaceholder(&placeholder.GetNode());
            field.SetCaret(&caret);
            if (const auto* limit = element.Attribute("limit")) {
                field.SetCharacterLimit(ParseValue<std::size_t>(*limit).value_or(0));
                used.emplace_back("limit");
            }
            if (const auto* type = element.Attribute("type")) {
                // "integer" is the only word that changes anything. Other words leave the field's
                // default type, and the attribute counts as used either way.
                if (*type == "integer") field.SetContentType(InputField::ContentType::Integer);
                used.emplace_back("type");
            }
            return node;
        });
    TemplateBuilder::RegisterElement(
        "Dropdown",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            node.AddComponent<Image>().SetSprite(OptionalSprite(element, "sprite", context, used));
            TextSettings settings =
                LabelStyle(StyleDefault(element, "style", context), context, element.place);
            auto& caption = CaptionLabel(node, "Caption", "", settings);
            auto& dropdown = node.AddComponent<Dropdown>();
            dropdown.SetCaption(&caption);
            Dropdown::ListStyle style;
            style.panelSprite = LookUpSprite(StyleDefault(element, "panel", context), context, element.place);
            style.panel = StyleColour(element, "panelColor", context);
            style.chosenRow = StyleColour(element, "chosenRowColor", context);
            // The rows use the caption's text settings, but each stays on one line and ends in an
            // ellipsis when it is too long.
            style.text = settings;
            style.text.wrap = false;
            style.text.overflow = TextOverflow::Ellipsis;
            dropdown.SetListStyle(style);
            // Options are split at each bar and translated one by one, so "EASY_MODE|HARD_MODE"
            // makes two lookups. They are not trimmed: a blank after the bar stays part of the
            // option, and " HARD_MODE" no longer counts as a text key.
            if (const auto* options = element.Attribute("options")) {
                std::vector<std::string> list;
                std::string_view rest = *options;
                while (!rest.empty()) {
                    const auto bar = rest.find('|');
                    const auto option = rest.substr(0, bar);
                    list.push_back(context.Translate(option, element.place));
                    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
                }
                dropdown.SetOptions(std::move(list));
                // The first option is chosen after the list is in place, so the dropdown starts
                // with a selection.
                dropdown.SetSelected(0);
                used.emplace_back("options");
            }
            return node;
        });
}

// Returns a value only so that a static variable can be initialised with it, which is how
// EnsureBuiltIns makes it run once.
bool RegisterBuiltIns() {
    RegisterWidgets();
    TemplateBuilder::RegisterElement(
        "Particles",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            ParticleSettings settings;
            // All attributes are gathered into one settings object that is handed over once at the
            // end. Keys that are no particle settings stay out of `used` and go to the node.
            for (const auto& [key, value] : element.attributes) {
                if (ApplyParticleAttribute(settings, key, value, context, element.place)) used.push_back(key);
            }
            node.AddComponent<ParticleGraphic>().SetSettings(settings);
            return node;
        });
    TemplateBuilder::RegisterElement(
        "WorldParticles",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            const auto* name = element.Attribute("name");
            Node& node = parent.CreateChild(name ? *name : "Particles");
            ParticleSettings settings;
            for (const auto& [key, value] : element.attributes) {
                if (ApplyParticleAttribute(settings, key, value, context, element.place)) used.push_back(key);
            }
            node.AddComponent<ParticleEmitter>().SetSettings(settings);
            return node;
        });
    TemplateBuilder::RegisterElement(
        "Label",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            Node& node = UiNode(parent, element);
            auto& label = node.AddComponent<Label>();
            // The style is looked up before the other attributes, wherever it stands in the file,
            // so that size="40" style="title" keeps the attribute's own text settings on top of
            // the style.
            const auto* named = element.Attribute("style");
            TextSettings settings = LabelStyle(named ? std::string_view(*named) : WidgetStyle::kDefaultLabel,
                                               context, element.place);
            // The sheet for pictures inside text unless a sprites attribute, applied in the loop
            // below, names another.
            label.SetSpriteSheet("inline");
            for (const auto& [key, value] : element.attributes) {
                if (key == "style") {
                    used.push_back(key);
                    continue;
                }
                if (ApplyLabelAttribute(label, settings, key, value, context, element.place))
                    used.push_back(key);
            }
            // Must come after the loop, because most text attributes have changed only the local
            // settings up to here.
            label.SetSettings(settings);
            return node;
        });
    TemplateBuilder::RegisterElement(
        "Panel", [](Node& parent, const MarkupElement& e, BuildContext&, std::vector<std::string>&) -> Node& {
            // A bare rectangle. It lists nothing as used, so each of its attributes must be one
            // the node itself understands.
            return UiNode(parent, e);
        });
    TemplateBuilder::RegisterElement(
        "Column", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
            return BuildLayout(p, e, c, u, LayoutGroup::Direction::Column);
        });
    TemplateBuilder::RegisterElement(
        "Row", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
            return BuildLayout(p, e, c, u, LayoutGroup::Direction::Row);
        });
    TemplateBuilder::RegisterElement(
        "Grid", [](Node& p, const MarkupElement& e, BuildContext& c, std::vector<std::string>& u) -> Node& {
            return BuildLayout(p, e, c, u, LayoutGroup::Direction::Grid);
        });
    // Kept in a variable because a Button is built as an Image with a Button component added, and
    // so accepts every image attribute. The Button builder captures it by value, since it is
    // called long after this function has returned.
    auto image = [](Node& parent, const MarkupElement& element, BuildContext& context,
                    std::vector<std::string>& used) -> Node& {
        Node& node = UiNode(parent, element);
        auto& img = node.AddComponent<Image>();
        for (const auto& [key, value] : element.attributes) {
            if (ApplyImageAttribute(img, key, value, context, element.place)) used.push_back(key);
        }
        return node;
    };
    TemplateBuilder::RegisterElement("Image", image);
    TemplateBuilder::RegisterElement(
        "Button",
        [image](Node& parent, const MarkupElement& element, BuildContext& context,
                std::vector<std::string>& used) -> Node& {
            Node& node = image(parent, element, context, used);
            auto& button = node.AddComponent<Button>();
            if (const auto* interactable = element.Attribute("interactable")) {
                button.SetInteractable(ParseValue<bool>(*interactable).value_or(true));
                used.emplace_back("interactable");
            }
            return node;
        });
    TemplateBuilder::RegisterElement("Canvas",
                                     [](Node& parent, const MarkupElement& element, BuildContext&,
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
    TemplateBuilder::RegisterElement(
        "Node",
        [](Node& parent, const MarkupElement& element, BuildContext&, std::vector<std::string>&) -> Node& {
            // A node with neither a RectTransform nor a picture, useful for grouping world objects
            // under one position, scale or rotation.
            const auto* name = element.Attribute("name");
            return parent.CreateChild(name ? *name : "Node");
        });
    TemplateBuilder::RegisterElement(
        "Sprite",
        [](Node& parent, const MarkupElement& element, BuildContext& context,
           std::vector<std::string>& used) -> Node& {
            const auto* name = element.Attribute("name");
            Node& node = parent.CreateChild(name ? *name : "Sprite");
            auto& sprite = node.AddComponent<SpriteRenderer>();
            // Read in file order. Layer and order each pass on the other's current value, so both
            // may be given in either order, and keys skipped by the `continue` are left to the
            // node.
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
    TemplateBuilder::RegisterElement("SpriteMask",
                                     [](Node& parent, const MarkupElement& element, BuildContext& context,
                                        std::vector<std::string>& used) -> Node& {
                                         const auto* name = element.Attribute("name");
                                         Node& node = parent.CreateChild(name ? *name : "SpriteMask");
                                         auto& mask = node.AddComponent<SpriteMask>();
                                         if (const auto* sprite = element.Attribute("sprite")) {
                                             mask.SetSprite(LookUpSprite(*sprite, context, element.place));
                                             used.emplace_back("sprite");
                                         }
                                         return node;
                                     });
    TemplateBuilder::RegisterElement(
        "Camera",
        [](Node& parent, const MarkupElement& element, BuildContext&,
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
                // The parse result is passed on as an optional, so text that is no colour hands
                // the camera an empty value and not some default colour.
                camera.SetClearColor(ParseValue<Color>(*clear));
                used.emplace_back("clear");
            }
            if (const auto* mask = element.Attribute("mask")) {
                // A mask that cannot be read becomes all bits set, so the camera leaves no layer
                // out.
                camera.SetCullingMask(ParseValue<std::uint32_t>(*mask).value_or(~0u));
                used.emplace_back("mask");
            }
            return node;
        });
    return true;
}

// `ok` tells only whether the file could be opened. An empty file is read as empty text with ok
// true, and a missing one gives empty text with ok false, so callers must test the flag and not
// the text.
std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

/// Anchors by name, for readable files: "top", "bottom-right", "stretch".
std::optional<std::pair<Vec2, Vec2>> NamedAnchor(std::string_view name) {
    // Returns the two anchor corners as fractions of the parent, with y growing downwards.
    // "stretch-top" runs from (0,0) to (1,0), a line along the whole top edge, while a point name
    // such as "right" gives (1,0.5) for both corners.
    if (name == "stretch") return std::pair{Vec2{0, 0}, Vec2{1, 1}};
    if (name == "stretch-top") return std::pair{Vec2{0, 0}, Vec2{1, 0}};
    if (name == "stretch-bottom") return std::pair{Vec2{0, 1}, Vec2{1, 1}};
    if (name == "stretch-left") return std::pair{Vec2{0, 0}, Vec2{0, 1}};
    if (name == "stretch-right") return std::pair{Vec2{1, 0}, Vec2{1, 1}};
    static const std::pair<std::string_view, Vec2> points[] = {
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 0}},      {"bottom", {0.5f, 1}},
        {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 0}},
        {"top-right", {1, 0}},    {"bottom-left", {0, 1}}, {"bottom-right", {1, 1}}};
    for (const auto& [key, point] : points) {
        if (key == name) return std::pair{point, point};
    }
    // Anything that is no known name may still be a point in fractions: "0.25,1" gives a point on
    // the bottom edge, a quarter of the way across.
    if (auto point = ParseValue<Vec2>(name)) return std::pair{*point, *point};
    return std::nullopt;
}

}  // namespace

void EnsureBuiltIns();

// Does not call EnsureBuiltIns, because the built-in elements are registered through this function
// and would enter their own initialisation again. A later registration of a tag replaces an
// earlier one, so to override a built-in element, register after the built-ins are in.
void TemplateBuilder::RegisterElement(std::string tag, ElementBuilder builder) {
    Builders()[std::move(tag)] = std::move(builder);
}

void EnsureBuiltIns() {
    // A static local is initialised once, on the first call, and the language makes other threads
    // wait for it. Later calls cost next to nothing, so each entry point can simply call this.
    static const bool registered = RegisterBuiltIns();
    (void)registered;
}

// Use is checked by name because it has no builder in the map. Component tags are not elements in
// this sense and give false.
bool TemplateBuilder::IsElement(std::string_view tag) {
    EnsureBuiltIns();
    return tag == "Use" || Builders().contains(std::string(tag));
}

// Builds one element as an instance of its own, with wiring and injection done before it returns.
// For a component or unknown tag the result is `parent` itself.
Node& TemplateBuilder::Build(Node& parent, const MarkupElement& element, BuildContext& context) {
    EnsureBuiltIns();
    Instance instance;
    Node& node = BuildInto(parent, element, context, instance);
    Finish(instance, context);
    return node;
}

// Builds only what is inside `root`; its own tag and attributes are ignored. All children share
// one instance, so they can refer to each other's ids, which separate calls to Build would not
// allow.
void TemplateBuilder::BuildChildren(Node& parent, const MarkupElement& root, BuildContext& context) {
    EnsureBuiltIns();
    Instance instance;
    BuildChildrenInto(parent, root, context, instance);
    Finish(instance, context);
}

// Only templates that parsed are cached. One that is missing or broken is read again at each use
// and reported each time, at the element that asked for it if the file could not be opened.
const MarkupElement* TemplateLibrary::Get(std::string_view name, BuildContext& context,
                                          const SourcePlace& from) {
    const std::string key(name);
    if (auto it = _cache.find(key); it != _cache.end()) return it->second.get();
    // A name becomes part of a path: "ui/shop" is read from templates/ui/shop.xml below the
    // content root. Two dots anywhere in the name are refused, so it cannot step up to a parent
    // folder.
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
        // The parser's message already names the template file and line, so it is added as it is
        // and not tied to the Use element.
        context.errors.push_back(error);
        return nullptr;
    }
    // The element is held through a pointer so that its address stays the same when nested
    // templates add more entries to the cache while it is still being built from.
    auto& slot = _cache[key];
    slot = std::make_unique<MarkupElement>(std::move(*parsed));
    return slot.get();
}

bool TemplateLibrary::LoadStyle(std::vector<std::string>& errors) {
    // Set before reading, so that a style file that fails is not read again for every widget that
    // asks for a default.
    _styleRead = true;
    const std::string file = "templates/" + std::string(kStyleFile);
    bool ok = false;
    const std::string text = ReadFile(_root + "/" + file, ok);
    if (!ok) {
        errors.push_back(file + ": no widget style");
        return false;
    }
    if (auto style = WidgetStyle::Parse(text, file, errors)) _style = std::make_unique<WidgetStyle>(*style);
    return _style != nullptr;
}

const WidgetStyle* TemplateLibrary::Style(BuildContext& context, const SourcePlace& from) {
    // The style is read when first needed. The detailed reason for a failure is reported once,
    // while each later request adds only the line below with its own place.
    if (!_styleRead) LoadStyle(context.errors);
    if (!_style) context.Error(from, "no widget style");
    return _style.get();
}

TemplateLibrary::TemplateLibrary(std::string contentRoot) : _root(std::move(contentRoot)) {}

// Defined here, where WidgetStyle is a complete type, because deleting it through a unique_ptr
// needs its full definition.
TemplateLibrary::~TemplateLibrary() = default;

// Adds a template from memory under `name`, which serves both as the name a Use element gives and
// as the file name in parse errors. It replaces a cached template of that name and frees its
// elements, so pointers to them from Get must no longer be in use.
void TemplateLibrary::AddText(std::string name, std::string_view xml, BuildContext& context) {
    std::string error;
    auto parsed = ParseMarkup(xml, name, &error);
    if (!parsed) {
        context.errors.push_back(error);
        return;
    }
    _cache[std::move(name)] = std::make_unique<MarkupElement>(std::move(*parsed));
}

// Returns false only when the node has no such attribute, and the caller then reports it with the
// element's tag. A bad value is reported by `bad`, which returns true so that a single mistake
// gives a single message.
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
    // A node with a RectTransform takes the layout keys in this block, plus scale and rotation
    // further down. Its place is set with pos; the key position is only for nodes without one.
    if (auto* rect = node.GetComponent<RectTransform>()) {
        if (key == "anchor") {
            auto anchor = NamedAnchor(value);
            if (!anchor) return bad();
            rect->SetAnchors(anchor->first, anchor->second);
            // A point anchor pulls the pivot with it, so "top" sits at the top edge.
            if (anchor->first == anchor->second) rect->SetPivot(anchor->first);
            return true;
        }
        // Attributes apply in file order and a point anchor sets the pivot as well, so a pivot of
        // its own must be written after the anchor. Named places work here too: "top" gives
        // (0.5,0).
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
            // The present size is read first so that only one side changes. Width and height can
            // thus be given separately, and the later of size and width wins.
            auto size = rect->SizeDelta();
            (key == "width" ? size.x : size.y) = *length;
            rect->SetSizeDelta(size);
            return true;
        }
        if (key == "margin") {
            // "10" gives a margin of 10 on all four sides, and four numbers set each side in the
            // order Stretch takes them. A part that is no number is reported before Stretch is
            // called, so the rectangle stays as it was.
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
        if (key == "scale" || key == "rotation") {
            // Handled with the world attributes below: a UI node scales and turns around its pivot.
        } else if (key == "flex" || key == "prefer" || key == "ignoreLayout") {
            // Created by the first of these keys and found again by the next, so flex and prefer
            // on one node end up in the same LayoutElement.
            auto* element = node.GetComponent<LayoutElement>();
            if (!element) element = &node.AddComponent<LayoutElement>();
            if (key == "flex") {
                element->flexible = ParseValue<float>(value).value_or(0);
            } else if (key == "ignoreLayout") {
                // Placed by its own anchors inside a layout group, as a backdrop is.
                element->ignoreLayout = ParseValue<bool>(value).value_or(false);
            } else if (auto v = ParseValue<Vec2>(value)) {
                element->preferred = *v;
            } else {
                return bad();
            }
            return true;
        }
        // Ends the list of keys for UI nodes. Only scale and rotation go on to the code below,
        // which both kinds of node share.
        if (key != "scale" && key != "rotation") return false;
    }
    // Reached only by nodes without a RectTransform, as the block above has already turned this
    // key away for the others.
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
