/*
 * Turns skeleton JSON text into a SkeletonData. Parse checks size, scale and nesting before it
 * builds the JSON tree, then hands the tree to a Reader, which fills the data section by section
 * and replaces names with indices into lists read earlier. A content fault is thrown as a
 * ReadError with its JSON path, and Parse turns it into a message and a null result. The lookups
 * by name at the end also serve the Reader, which calls them on half-filled data to learn what has
 * been declared so far.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/render/atlas.h"
#include "engine/skeleton/affine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

using Json = nlohmann::json;

// At a load scale of 1, 40 picture pixels cover one unit; ReadRegion divides the scale by this to
// size the corners.
constexpr float kPixelsPerUnit = 40;
constexpr std::size_t kMaxNesting = 64;
// ExpectName spells this limit out as 512 in its message, so the two have to change together.
constexpr std::size_t kMaxNameBytes = 512;
constexpr std::size_t kMaxSkins = 4096;
constexpr std::size_t kMaxAnimations = 4096;
// Bounds a single list of keys, and also the attachments of one slot in one skin; it is not a
// total for the file.
constexpr std::size_t kMaxKeys = 100000;
constexpr std::size_t kMaxEvents = 1024;

/// A content error, carrying the JSON path that holds the fault.
struct ReadError {
    // An empty path stands for the document as a whole; Parse then leaves the path out of the
    // message.
    std::string path;
    std::string reason;
};

// Deeply nested text is refused before parsing, so that a hostile file costs neither stack nor time.
std::size_t NestingDepth(std::string_view text) {
    // Counts only brackets outside strings, since a bracket inside a name opens nothing:
    // [{"a":"[["}] gives 2. The text need not be valid JSON here; malformed text is left for the
    // parser to report.
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string. After an escaped backslash, a quote does end it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only while depth is above zero, so a stray closing bracket cannot wrap the
            // unsigned counter round to a huge value.
            --depth;
        }
    }
    return deepest;
}

// The parser counts bytes from 1, and the loop stops before the reported one. For an opening
// brace, a newline, a space and an x, byte 4 gives 2:2, the place of the x. Columns count bytes,
// so a multi-byte character advances by more than one. The clamp keeps a position past the end
// from reading outside the text.
std::string LineAndColumn(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("{}:{}", line, column);
}

/// Reads the parsed document into SkeletonData, tracking where it is for error messages.
class Reader {
public:
    // Keeps references to the data and the lookup, so both must outlive the reader; Parse only
    // uses it as a temporary.
    Reader(SkeletonData& data, const SpriteLookup& sprites, float scale)
        : _data(data), _sprites(sprites), _scale(scale) {}

    // The order of the sections matters because names are resolved at once: slots look up bones,
    // skins look up slots, and animations look up bones, slots and events. Reading a section
    // before the one it refers to would refuse good files with messages such as "is not a bone".
    void Read(const Json& root) {
        Expect(root.is_object(), "", "the file should hold one object");
        const std::string format = Text(root, "format", "");
        Expect(format == "veloria-skeleton", "format", "should be \"veloria-skeleton\"");
        const double version = Number(root, "version", "", 0);
        // A missing version reads as 0 and so fails the lower bound.
        Expect(
            version >= 1 && version <= SkeletonData::kFormatVersion, "version",
            fmt::format("{} is not known (this game reads up to {})", version, SkeletonData::kFormatVersion));
        _data.name = Text(root, "name", "", std::string());
        // Member throws when a required section is missing, so ReadBones and ReadSlots can
        // dereference the pointer without a test.
        ReadBones(Member(root, "bones", "", true));
        ReadSlots(Member(root, "slots", "", true));
        if (const Json* events = Member(root, "events", "", false)) ReadEvents(*events);
        if (const Json* skins = Member(root, "skins", "", false)) ReadSkins(*skins);
        if (const Json* animations = Member(root, "animations", "", false)) ReadAnimations(*animations);
    }

private:
    // ---- helpers

    [[noreturn]] static void Fail(std::string path, std::string reason) {
        throw ReadError{std::move(path), std::move(reason)};
    }
    // The arguments are evaluated even when the condition holds, so a path or reason must not use
    // what the condition is still checking, for example by dereferencing an iterator that may be
    // the end.
    static void Expect(bool condition, std::string_view path, std::string_view reason) {
        if (!condition) Fail(std::string(path), std::string(reason));
    }
    // Join("", "bones") gives "bones" and Join("bones[2]", "name") gives "bones[2].name", so
    // members of the root get no leading dot.
    static std::string Join(std::string_view path, std::string_view key) {
        return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
    }
    static std::string Index(std::string_view path, std::size_t index) {
        return fmt::format("{}[{}]", path, index);
    }

    static const Json* Member(const Json& object, std::string_view key, std::string_view path,
                              bool required) {
        auto found = object.find(key);
        // An optional member set to null counts as absent. A required one set to null is returned
        // as found, and the caller's type check refuses it, so the message speaks of the wrong
        // type and not of a missing member.
        if (found == object.end() || (!required && found->is_null())) {
            Expect(!required, Join(path, key), "is missing");
            return nullptr;
        }
        return &*found;
    }

    static float Number(const Json& object, std::string_view key, std::string_view path, float fallback) {
        const Json* value = Member(object, key, path, false);
        if (!value) return fallback;
        Expect(value->is_number(), Join(path, key), "should be a number");
        const double number = value->get<double>();
        // Tested as a double before narrowing, so the float that is returned is always finite.
        Expect(std::isfinite(number) && std::abs(number) < 1e9, Join(path, key), "is out of range");
        return static_cast<float>(number);
    }

    static std::string Text(const Json& object, std::string_view key, std::string_view path,
                            const std::optional<std::string>& fallback = std::nullopt) {
        // The fallback decides whether the member is required: with none it must exist, while an
        // empty string still counts as a fallback. So Text(slot, "bone", path) throws when the
        // bone is missing, and passing std::string() yields empty text instead.
        const Json* value = Member(object, key, path, !fallback.has_value());
        if (!value) return fallback.value_or(std::string());
        Expect(value->is_string(), Join(path, key), "should be text");
        const auto& text = value->get_ref<const std::string&>();
        Expect(text.size() <= kMaxNameBytes, Join(path, key), "is too long");
        return text;
    }

    static void ExpectName(std::string_view name, std::string_view path) {
        Expect(!name.empty() && name.size() <= kMaxNameBytes, path, "should be a name of 1 to 512 bytes");
    }

    static Color ReadColor(const Json& value, std::string_view path) {
        // The type test has to come first: get_ref throws a library exception for a value that is
        // not text, and that error would not carry the path.
        Expect(value.is_string() && value.get_ref<const std::string&>().size() == 8, path,
               "should be a colour RRGGBBAA");
        const auto& text = value.get_ref<const std::string&>();
        bool ok = false;
        // Eight characters need not be eight hex digits, so the flag from FromHex has the last
        // word.
        Color color = Color::FromHex("#" + text, &ok);
        Expect(ok, path, "should be a colour RRGGBBAA");
        return color;
    }

    static std::array<float, 4> ColorChannels(const Json& value, std::string_view path) {
        const Color color = ReadColor(value, path);
        // Colour timelines hold channels on a 0 to 255 scale, unlike the Color of a slot; a
        // channel of 0.5 becomes 127.5 and rounds to 128.
        return {std::round(color.r * 255), std::round(color.g * 255), std::round(color.b * 255),
                std::round(color.a * 255)};
    }

    // Gives each distinct name one index, in order of first use, across slots, skins and
    // attachment keys: "arm" then "hand" get 0 and 1, and a later "arm" gets 0 again. This shared
    // numbering lets a slot's or key's attachment be matched to a skin's picture by comparing
    // integers, so the list and the map must grow together.
    int AttachmentName(const std::string& name) {
        auto found = _attachmentIndex.find(name);
        if (found != _attachmentIndex.end()) return found->second;
        const int index = static_cast<int>(_data.attachmentNames.size());
        _data.attachmentNames.push_back(name);
        _attachmentIndex.emplace(name, index);
        return index;
    }

    template <class Callback>
    static void ForEachOf(const Json& array, std::string_view path, std::size_t limit, Callback&& callback) {
        // Shape and size are tested before the first callback, so an oversized list adds nothing
        // to the data.
        Expect(array.is_array(), path, "should be an array");
        Expect(array.size() <= limit, path, fmt::format("holds more than {} entries", limit));
        for (std::size_t i = 0; i < array.size(); ++i) callback(array[i], Index(path, i));
    }

    template <class Callback>
    static void ForEachIn(const Json& object, std::string_view path, std::size_t limit, Callback&& callback) {
        Expect(object.is_object(), path, "should be an object");
        Expect(object.size() <= limit, path, fmt::format("holds more than {} entries", limit));
        // This JSON type keeps its members sorted by key, each key once. Entries therefore arrive
        // in name order and not in file order, which also fixes the indices of events and
        // animations. Names taken from keys need no duplicate check, unlike those of bones and
        // slots, which sit inside array entries.
        for (const auto& [key, value] : object.items()) callback(key, value, Join(path, key));
    }

    // ---- sections

    void ReadBones(const Json* bones) {
        ForEachOf(*bones, "bones", SkeletonData::kMaxBones, [&](const Json& bone, const std::string& path) {
            Expect(bone.is_object(), path, "should be an object");
            BoneData data;
            data.name = Text(bone, "name", path);
            ExpectName(data.name, Join(path, "name"));
            Expect(_data.FindBone(data.name) < 0, Join(path, "name"), "is used by an earlier bone");
            const std::string parent = Text(bone, "parent", path, std::string());
            if (_data.bones.empty()) {
                Expect(parent.empty(), Join(path, "parent"), "the first bone is the root and has no parent");
            } else {
                Expect(!parent.empty(), path, "only the first bone may lack a parent");
                // FindBone sees only the bones added so far, and this one is added last. A
                // parent's index is therefore lower than its child's, and a bone that names itself
                // is refused. Skeleton::UpdateWorldTransform relies on this order.
                data.parent = _data.FindBone(parent);
                Expect(data.parent >= 0, Join(path, "parent"),
                       fmt::format("'{}' is not an earlier bone", parent));
            }
            // Positions and lengths take the load scale, while rotation and scale factors do not
            // depend on the size of a unit. At a scale of 0.5, an x of 20 is stored as 10 and a
            // scaleX of 2 stays 2.
            data.x = Number(bone, "x", path, 0) * _scale;
            data.y = Number(bone, "y", path, 0) * _scale;
            data.rotation = Number(bone, "rotation", path, 0);
            data.scaleX = Number(bone, "scaleX", path, 1);
            data.scaleY = Number(bone, "scaleY", path, 1);
            data.length = Number(bone, "length", path, 0) * _scale;
            _data.bones.push_back(std::move(data));
        });
        Expect(!_data.bones.empty(), "bones", "needs at least the root bone");
    }

    void ReadSlots(const Json* slots) {
        ForEachOf(*slots, "slots", SkeletonData::kMaxSlots, [&](const Json& slot, const std::string& path) {
            Expect(slot.is_object(), path, "should be an object");
            SlotData data;
            data.name = Text(slot, "name", path);
            ExpectName(data.name, Join(path, "name"));
            Expect(_data.FindSlot(data.name) < 0, Join(path, "name"), "is used by an earlier slot");
            const std::string bone = Text(slot, "bone", path);
            data.bone = _data.FindBone(bone);
            Expect(data.bone >= 0, Join(path, "bone"), fmt::format("'{}' is not a bone", bone));
            const std::string attachment = Text(slot, "attachment", path, std::string());
            // -1 means that the slot starts out showing nothing; an empty name in the file means
            // the same as no name.
            data.attachment = attachment.empty() ? -1 : AttachmentName(attachment);
            if (const Json* color = Member(slot, "color", path, false)) {
                data.color = ReadColor(*color, Join(path, "color"));
            }
            // The position in this list is both the slot's index and its place in the setup draw
            // order, which Skeleton numbers from 0 upward.
            _data.slots.push_back(std::move(data));
        });
    }

    void ReadEvents(const Json& events) {
        ForEachIn(events, "events", kMaxEvents,
                  [&](const std::string& name, const Json& event, const std::string& path) {
                      ExpectName(name, path);
                      Expect(event.is_object(), path, "should be an object");
                      EventData data;
                      data.name = name;
                      // These values are defaults: ReadEventKeys uses them for whatever a key
                      // leaves out.
                      data.intValue = WholeNumber(event, "int", path, 0);
                      data.floatValue = Number(event, "float", path, 0);
                      data.stringValue = Text(event, "string", path, std::string());
                      _data.events.push_back(std::move(data));
                  });
    }

    static int WholeNumber(const Json& object, std::string_view key, std::string_view path, int fallback) {
        const float value = Number(object, key, path, static_cast<float>(fallback));
        // Truncation catches fractions, so 2.5 is refused because it truncates to 2. The bound
        // keeps the cast below within the range of int.
        Expect(std::trunc(value) == value && std::abs(value) <= 1e8f, Join(path, key),
               "should be a whole number");
        return static_cast<int>(value);
    }

    void ReadSkins(const Json& skins) {
        // "default" goes first so that combining skins can start from it.
        auto readOne = [&](const std::string& name, const Json& skin, const std::string& path) {
            ExpectName(name, path);
            Expect(skin.is_object(), path, "should be an object");
            Skin data;
            data.name = name;
            // Every slot gets a list, even one the skin never mentions, so the slot index can be
            // used directly when entries are added below.
            data.slots.resize(_data.slots.size());
            ForEachIn(skin, path, SkeletonData::kMaxSlots,
                      [&](const std::string& slotName, const Json& entries, const std::string& slotPath) {
                          const int slot = _data.FindSlot(slotName);
                          Expect(slot >= 0, slotPath, fmt::format("'{}' is not a slot", slotName));
                          ForEachIn(entries, slotPath, kMaxKeys,
                                    [&](const std::string& attachmentName, const Json& entry,
                                        const std::string& entryPath) {
                                        ExpectName(attachmentName, entryPath);
                                        data.slots[static_cast<std::size_t>(slot)].emplace_back(
                                            AttachmentName(attachmentName), ReadRegion(entry, entryPath));
                                    });
                      });
            _data.skins.push_back(std::move(data));
        };
        // This section is walked by hand to put one member first, so the checks that ForEachIn
        // would make are repeated here.
        Expect(skins.is_object(), "skins", "should be an object");
        Expect(skins.size() <= kMaxSkins, "skins", fmt::format("holds more than {} entries", kMaxSkins));
        if (auto found = skins.find("default"); found != skins.end())
            readOne("default", *found, "skins.default");
        for (const auto& [name, skin] : skins.items()) {
            // Without this test the default skin, already read above, would be added a second
            // time.
            if (name != "default") readOne(name, skin, Join("skins", name));
        }
    }

    RegionAttachment ReadRegion(const Json& entry, const std::string& path) {
        Expect(entry.is_object(), path, "should be an object");
        RegionAttachment region;
        region.sprite = Text(entry, "sprite", path);
        // The first colon splits the text, so "a:b:c" means sprite "b:c" of sheet "a". Both sides
        // need at least one character: ":b" fails because the colon is at 0, and "a:" because
        // nothing follows it.
        const auto colon = region.sprite.find(':');
        Expect(colon != std::string::npos && colon > 0 && colon + 1 < region.sprite.size(),
               Join(path, "sprite"), "should be \"sheet:name\"");
        // Read before the lookup is tested, so bad numbers are reported even when no sprites are
        // supplied.
        const Affine placement =
            Affine::FromParts(Number(entry, "x", path, 0) * _scale, Number(entry, "y", path, 0) * _scale,
                              Number(entry, "rotation", path, 0), Number(entry, "scaleX", path, 1),
                              Number(entry, "scaleY", path, 1));
        // An empty lookup is allowed. The region then keeps its sprite name but gets no frame or
        // corners, and a sprite that exists nowhere is not reported.
        if (!_sprites) return region;
        const SpriteFrame* frame = _sprites(std::string_view(region.sprite).substr(0, colon),
                                            std::string_view(region.sprite).substr(colon + 1));
        Expect(frame != nullptr, Join(path, "sprite"),
               fmt::format("'{}' is not in its atlas", region.sprite));
        region.frame = *frame;
        region.drawable = true;
        // Pixel corners of the picture (y down) to bone space: the pivot at the attachment's position, the
        // top toward +y.
        const float unit = _scale / kPixelsPerUnit;
        const Vec2 size = frame->size;
        // The frame's pivot is a fraction of its size; this turns it into pixels.
        const Vec2 pivot{frame->pivot.x * size.x, frame->pivot.y * size.y};
        const Vec2 pixels[4] = {{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}};
        for (std::size_t i = 0; i < 4; ++i) {
            // At a scale of 1, an 80 by 40 picture with its pivot in the middle has a unit of
            // 0.025, and pixel (0, 0) becomes (-1, 0.5) before the attachment's placement is
            // applied. Subtracting the pixel's y from the pivot's, and not the reverse, is what
            // turns the axis upward. The corners run top left, top right, bottom right, bottom
            // left.
            region.corners[i] =
                placement.Apply({(pixels[i].x - pivot.x) * unit, (pivot.y - pixels[i].y) * unit});
        }
        return region;
    }

    void ReadAnimations(const Json& animations) {
        ForEachIn(animations, "animations", kMaxAnimations,
                  [&](const std::string& name, const Json& animation, const std::string& path) {
                      ExpectName(name, path);
                      Expect(animation.is_object(), path, "should be an object");
                      Animation data;
                      data.name = name;
                      data.duration = Number(animation, "duration", path, 0);
                      // A missing duration reads as 0, which is accepted.
                      Expect(data.duration >= 0, Join(path, "duration"), "should not be negative");
                      if (const Json* bones = Member(animation, "bones", path, false)) {
                          ReadBoneTimelines(*bones, Join(path, "bones"), data);
                      }
                      if (const Json* slots = Member(animation, "slots", path, false)) {
                          ReadSlotTimelines(*slots, Join(path, "slots"), data);
                      }
                      if (const Json* order = Member(animation, "drawOrder", path, false)) {
                          ReadDrawOrder(*order, Join(path, "drawOrder"), data);
                      }
                      if (const Json* events = Member(animation, "events", path, false)) {
                          ReadEventKeys(*events, Join(path, "events"), data);
                      }
                      _data.animations.push_back(std::move(data));
                  });
    }

    static Curve ReadCurve(const Json& key, std::string_view path) {
        const Json* curve = Member(key, "curve", path, false);
        if (!curve) return Curve::Linear();
        const std::string curvePath = Join(path, "curve");
        if (curve->is_string()) {
            const auto& kind = curve->get_ref<const std::string&>();
            if (kind == "linear") return Curve::Linear();
            if (kind == "stepped") return Curve::Stepped();
            Fail(curvePath, "should be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        }
        Expect(curve->is_array() && curve->size() == 4, curvePath,
               "should be \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        float v[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const Json& c = (*curve)[i];
            Expect(c.is_number() && std::isfinite(c.get<double>()) && std::abs(c.get<double>()) < 1e6,
                   Index(curvePath, i), "should be a number");
            v[i] = c.get<float>();
        }
        // Curve::Bezier would clamp cx1 and cx2 silently and so change the easing; refusing them
        // here reports the fault instead. The y values may leave [0, 1], which gives overshoot.
        Expect(v[0] >= 0 && v[0] <= 1 && v[2] >= 0 && v[2] <= 1, curvePath, "cx1 and cx2 must lie in [0, 1]");
        return Curve::Bezier(v[0], v[1], v[2], v[3]);
    }

    // Keys must come in time order; a key at the same time as the one before is allowed (a jump).
    static float KeyTime(const Json& key, std::string_view path, float previous) {
        Expect(key.is_object(), path, "should be an object");
        const float time = Number(key, "time", path, 0);
        Expect(time >= 0, Join(path, "time"), "should not be negative");
        // Callers start with 0 and pass back the time returned for the key before. Times of 0, 0.5
        // and 0.5 are accepted, and a following 0.4 is refused. A key without a time reads as 0,
        // so it fails after any later time.
        Expect(time >= previous, Join(path, "time"), "is earlier than the key before it");
        return time;
    }

    // Serves the rotate, translate, scale and colour timelines alike: time and curve are read
    // here, and the values callback turns one key into its N numbers. Keys are appended in file
    // order, which KeyTime has checked to be time order.
    template <std::size_t N, class Values>
    static void ReadCurveKeys(const Json& keys, const std::string& path, CurveTimeline<N>& timeline,
                              Values&& values) {
        float previous = 0;
        ForEachOf(keys, path, kMaxKeys, [&](const Json& key, const std::string& keyPath) {
            CurveKey<N> out;
            out.time = previous = KeyTime(key, keyPath, previous);
            out.values = values(key, keyPath);
            out.curve = ReadCurve(key, keyPath);
            timeline.keys.push_back(out);
        });
    }

    void ReadBoneTimelines(const Json& bones, const std::string& path, Animation& animation) {
        ForEachIn(
            bones, path, SkeletonData::kMaxBones,
            [&](const std::string& name, const Json& timelines, const std::string& bonePath) {
                BoneTimelines out;
                out.bone = _data.FindBone(name);
                Expect(out.bone >= 0, bonePath, fmt::format("'{}' is not a bone", name));
                Expect(timelines.is_object(), bonePath, "should be an object");
                // A bone may have any subset of the three kinds. An unknown one is an error and is
                // not skipped, so a misspelt "rotation" is reported with its full path instead of
                // leaving the bone still.
                for (const auto& [kind, keys] : timelines.items()) {
                    const std::string keysPath = Join(bonePath, kind);
                    if (kind == "rotate") {
                        ReadCurveKeys(keys, keysPath, out.rotate, [](const Json& key, const std::string& p) {
                            return std::array<float, 1>{Number(key, "value", p, 0)};
                        });
                    } else if (kind == "translate") {
                        ReadCurveKeys(keys, keysPath, out.translate,
                                      [&](const Json& key, const std::string& p) {
                                          // Offsets are lengths, so they take the load scale like
                                          // the bones' setup positions; otherwise a skeleton
                                          // loaded at half size would move twice as far for its
                                          // size.
                                          return std::array<float, 2>{Number(key, "x", p, 0) * _scale,
                                                                      Number(key, "y", p, 0) * _scale};
                                      });
                    } else if (kind == "scale") {
                        ReadCurveKeys(keys, keysPath, out.scale, [](const Json& key, const std::string& p) {
                            // An axis left out reads as 1, so a key with only x set to 2 asks for
                            // no change in y; a fallback of 0 would flatten the picture.
                            return std::array<float, 2>{Number(key, "x", p, 1), Number(key, "y", p, 1)};
                        });
                    } else {
                        Fail(keysPath, "is not a bone timeline (rotate, translate, scale)");
                    }
                }
                animation.bones.push_back(std::move(out));
            });
    }

    void ReadSlotTimelines(const Json& slots, const std::string& path, Animation& animation) {
        ForEachIn(
            slots, path, SkeletonData::kMaxSlots,
            [&](const std::string& name, const Json& timelines, const std::string& slotPath) {
                SlotTimelines out;
                out.slot = _data.FindSlot(name);
                Expect(out.slot >= 0, slotPath, fmt::format("'{}' is not a slot", name));
                Expect(timelines.is_object(), slotPath, "should be an object");
                for (const auto& [kind, keys] : timelines.items()) {
                    const std::string keysPath = Join(slotPath, kind);
                    if (kind == "attachment") {
                        float previous = 0;
                        ForEachOf(keys, keysPath, kMaxKeys, [&](const Json& key, const std::string& keyPath) {
                            AttachmentKey entry;
                            entry.time = previous = KeyTime(key, keyPath, previous);
                            const Json* shown = Member(key, "name", keyPath, false);
                            // A missing or null name leaves the key's attachment at its default.
                            // An empty string is not another way to write this: ExpectName refuses
                            // it.
                            if (shown) {
                                Expect(shown->is_string(), Join(keyPath, "name"), "should be text or null");
                                const auto& text = shown->get_ref<const std::string&>();
                                ExpectName(text, Join(keyPath, "name"));
                                entry.attachment = AttachmentName(text);
                            }
                            out.attachment.push_back(entry);
                        });
                    } else if (kind == "color") {
                        ReadCurveKeys(keys, keysPath, out.color, [](const Json& key, const std::string& p) {
                            // Required, so the pointer cannot be null when it is dereferenced.
                            const Json* color = Member(key, "color", p, true);
                            return ColorChannels(*color, Join(p, "color"));
                        });
                    } else {
                        Fail(keysPath, "is not a slot timeline (attachment, color)");
                    }
                }
                animation.slots.push_back(std::move(out));
            });
    }

    void ReadDrawOrder(const Json& keys, const std::string& path, Animation& animation) {
        float previous = 0;
        ForEachOf(keys, path, kMaxKeys, [&](const Json& key, const std::string& keyPath) {
            DrawOrderKey out;
            out.time = previous = KeyTime(key, keyPath, previous);
            const Json* order = Member(key, "order", keyPath, false);
            // Without an order, the key's list stays empty instead of being filled with the setup
            // order.
            if (order) {
                const std::string orderPath = Join(keyPath, "order");
                Expect(order->is_array() && order->size() == _data.slots.size(), orderPath,
                       fmt::format("should name all {} slots once", _data.slots.size()));
                std::vector<bool> seen(_data.slots.size());
                for (std::size_t i = 0; i < order->size(); ++i) {
                    const Json& name = (*order)[i];
                    Expect(name.is_string(), Index(orderPath, i), "should be a slot name");
                    const int slot = _data.FindSlot(name.get_ref<const std::string&>());
                    Expect(slot >= 0, Index(orderPath, i), "is not a slot");
                    // The right length, known names and no repeats together make the list a
                    // permutation of the slots: with slots a, b and c, the order c, a, b is stored
                    // as 2, 0, 1. Without this test, a, a, b would pass, drawing a twice and c not
                    // at all.
                    Expect(!seen[static_cast<std::size_t>(slot)], Index(orderPath, i), "names a slot twice");
                    seen[static_cast<std::size_t>(slot)] = true;
                    out.order.push_back(slot);
                }
            }
            animation.drawOrder.push_back(std::move(out));
        });
    }

    void ReadEventKeys(const Json& keys, const std::string& path, Animation& animation) {
        float previous = 0;
        ForEachOf(keys, path, kMaxKeys, [&](const Json& key, const std::string& keyPath) {
            EventKey out;
            out.time = previous = KeyTime(key, keyPath, previous);
            const std::string name = Text(key, "name", keyPath);
            auto found = std::find_if(_data.events.begin(), _data.events.end(),
                                      [&](const EventData& event) { return event.name == name; });
            Expect(found != _data.events.end(), Join(keyPath, "name"),
                   fmt::format("'{}' is not a declared event", name));
            out.event = static_cast<int>(found - _data.events.begin());
            // The declared event supplies what the key omits: with a declared int of 5, a key
            // without "int" gets 5 and one with 7 gets 7. The values are copied into the key, so
            // playing it needs no second look at the defaults.
            out.intValue = WholeNumber(key, "int", keyPath, found->intValue);
            out.floatValue = Number(key, "float", keyPath, found->floatValue);
            out.stringValue = Text(key, "string", keyPath, found->stringValue);
            animation.events.push_back(std::move(out));
        });
    }

    SkeletonData& _data;
    const SpriteLookup& _sprites;
    float _scale;
    // Mirrors _data.attachmentNames for quick lookup while reading and goes away with the reader.
    std::map<std::string, int, std::less<>> _attachmentIndex;
};

// Returns the first match, or -1. The reader refuses repeated bone and slot names, so for those
// the first match is the only one.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// Only the slot needs a range check: an attachment of -1 matches nothing, since indices start at
// 0.
const RegionAttachment* Skin::Find(int slot, int attachment) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slots.size()) return nullptr;
    for (const auto& [name, region] : slots[static_cast<std::size_t>(slot)]) {
        if (name == attachment) return &region;
    }
    return nullptr;
}

SpriteLookup SpritesFromAtlases(std::vector<std::pair<std::string, const Atlas*>> atlases) {
    // The lookup owns the list of names but not the atlases, which must live as long as it may be
    // called.
    return [atlases = std::move(atlases)](std::string_view sheet,
                                          std::string_view sprite) -> const SpriteFrame* {
        for (const auto& [name, atlas] : atlases) {
            // A null atlas is passed over and the search goes on. Otherwise the first sheet of
            // that name answers, even with null for a sprite it lacks; later entries of the same
            // name are not tried.
            if (name == sheet && atlas) return atlas->Frame(sprite);
        }
        return nullptr;
    };
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view fileName,
                                                        const SpriteLookup& sprites,
                                                        const SkeletonLoadOptions& options,
                                                        std::string* error) {
    // The error pointer is optional, and its text is left untouched when parsing succeeds.
    auto fail = [&](std::string reason) -> std::shared_ptr<const SkeletonData> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (text.size() > kMaxTextBytes)
        return fail(fmt::format("{}: is larger than {} bytes", fileName, kMaxTextBytes));
    // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, but so is NaN
    // <= 0. Infinity needs the second test.
    if (!(options.scale > 0) || !std::isfinite(options.scale)) {
        return fail(fmt::format("{}: the scale {} should be positive", fileName, options.scale));
    }
    if (NestingDepth(text) > kMaxNesting) {
        return fail(fmt::format("{}: nests deeper than {} levels", fileName, kMaxNesting));
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The library's message repeats the position; keep its reason only.
        std::string what = e.what();
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        return fail(fmt::format("{}:{}: {}", fileName, LineAndColumn(text, e.byte), what));
    }
    // Filled while mutable, then returned as const. When reading fails, the half-filled object is
    // dropped here, so the caller never receives a partial skeleton.
    auto data = std::make_shared<SkeletonData>();
    try {
        Reader(*data, sprites, options.scale).Read(root);
    } catch (const ReadError& e) {
        return fail(e.path.empty() ? fmt::format("{}: {}", fileName, e.reason)
                                   : fmt::format("{}: {}: {}", fileName, e.path, e.reason));
    } catch (const Json::exception& e) {
        // Library errors raised during reading carry no path from the Reader, so only the file
        // name can be put before them.
        return fail(fmt::format("{}: {}", fileName, e.what()));
    }
    return data;
}

int SkeletonData::FindBone(std::string_view name) const { return IndexByName(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexByName(slots, name); }

int SkeletonData::FindAttachmentName(std::string_view name) const {
    // The list holds plain strings, which IndexByName cannot search because it compares a name
    // member. The result is the same index that slots, skins and keys store.
    for (std::size_t i = 0; i < attachmentNames.size(); ++i) {
        if (attachmentNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    const int index = IndexByName(skins, name);
    // Points into this object's own vector, so it is valid only while the data lives.
    return index < 0 ? nullptr : &skins[static_cast<std::size_t>(index)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(animations, name);
    return index < 0 ? nullptr : &animations[static_cast<std::size_t>(index)];
}

}  // namespace engine
