/*
 * Parses tag markup into visible characters with a style index for each, and converts the other
 * way: parsed text to UTF-8, and plain text to markup that shows it literally. Parse decodes the
 * UTF-8 and runs one MarkupReader over it, which tries each '<' as the start of a tag and
 * otherwise emits it as a character. Accepted tags change the reader's stacks and counters, from
 * which Restyle chooses the index that Emit gives to the characters that follow. EscapeTags and
 * the noparse branch of Apply must agree on what ends a noparse region.
 */
#include "engine/text/rich_text.h"

#include "engine/text/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <tuple>

namespace engine {
namespace {

constexpr char32_t ObjectReplacement = 0xFFFC;
constexpr std::size_t LongestTag = 128;  // a longer "<…>" is text, not a tag

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names are in lower case because ParseColor lowers the value before comparing. The number holds
// red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
constexpr std::array NamedColors = {
    NamedColor{"black", 0x000000},   NamedColor{"white", 0xFFFFFF},     NamedColor{"red", 0xFF0000},
    NamedColor{"green", 0x00FF00},   NamedColor{"blue", 0x0000FF},      NamedColor{"yellow", 0xFFFF00},
    NamedColor{"orange", 0xFF8000},  NamedColor{"purple", 0xA020F0},    NamedColor{"cyan", 0x00FFFF},
    NamedColor{"magenta", 0xFF00FF}, NamedColor{"lightblue", 0xADD8E6}, NamedColor{"grey", 0x808080},
    NamedColor{"gray", 0x808080},
};

// Changes only A to Z and keeps the length, so a position found in the result also fits the input;
// EscapeTags depends on that. Bytes of multi-byte UTF-8 characters pass through unchanged.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Removes one pair of equal quotes. A lone or mismatched quote stays and makes the value fail
// later as a colour or number.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha stays 1 when only six digits are given: "#FF8000" becomes 1, 128/255, 0 and 1. The
        // length check above makes the digit count even, so reading hex[i + 1] stays in range.
        std::array<float, 4> channels{1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]);
            const int low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    const auto name = Lower(value);
    for (const auto& named : NamedColors) {
        if (named.name == name) {
            return Color{static_cast<float>((named.rgb >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((named.rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(named.rgb & 0xFF) / 255.0f, 1};
        }
    }
    return std::nullopt;
}

// Reads the whole value or nothing: "+12px" gives 12, while "12em" fails because characters are
// left over. The plus is removed by hand since from_chars does not accept one, and the finite
// check turns away "inf" and "nan", which it does accept.
std::optional<float> ParseNumber(std::string_view value) {
    value = Unquote(value);
    if (value.ends_with("px")) value.remove_suffix(2);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    const std::string digits(value);
    float number = 0;
    const char* end = digits.c_str() + digits.size();
    const auto [last, error] = std::from_chars(digits.c_str(), end, number);
    if (digits.empty() || error != std::errc() || last != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Applies tags to a growing RichText, keeping one stack per attribute so that closing a tag restores what
/// the enclosing one set.
class MarkupReader {
public:
    // The untagged style takes index 0, the value _current starts with, so text before the first
    // tag already has a valid style.
    explicit MarkupReader(RichText& out) : _out(out) { _out.styles.push_back({}); }

    void Read(std::u32string_view markup) {
        std::size_t i = 0;
        while (i < markup.size()) {
            const char32_t c = markup[i];
            if (c == U'<') {
                // A '<' that opens no tag is emitted alone and reading resumes right after it. In
                // "1 < 2 <b>x" the first bracket is shown and the second still starts bold.
                const std::size_t close = FindTagEnd(markup, i);
                if (close != std::u32string_view::npos && Apply(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Emit(c);
            ++i;
        }
    }

private:
    RichText& _out;
    std::vector<std::optional<Color>> _colors;
    // The number, and whether it is a percentage.
    std::vector<std::pair<float, bool>> _sizes;
    std::vector<float> _offsets;
    // Bold and strike-through need only a nesting depth: in "<b><b>x</b>y</b>" the y is still
    // bold.
    int _bold = 0;
    int _strike = 0;
    bool _noParse = false;
    std::uint16_t _current = 0;

    std::size_t FindTagEnd(std::u32string_view markup, std::size_t open) const {
        bool quoted = false;
        // The '>' may stand at most 128 places after the '<', which leaves 127 characters between
        // them. The bound also limits how far each unmatched '<' is scanned.
        for (std::size_t j = open + 1; j < markup.size() && j - open <= LongestTag; ++j) {
            // Double quotes shield brackets, so the tag in <sprite name="a>b"> ends at the second
            // '>'. Single quotes do not.
            if (markup[j] == U'"') quoted = !quoted;
            if (markup[j] == U'<' && !quoted) return std::u32string_view::npos;
            if (markup[j] == U'>' && !quoted) return j;
        }
        return std::u32string_view::npos;
    }

    void Emit(char32_t c) {
        _out.text.push_back(c);
        _out.styleOf.push_back(_current);
    }

    // Returns false when the tag is not understood, and then has changed nothing, so the caller
    // can show the brackets as text.
    bool Apply(std::u32string_view tag32) {
        // Tags are ASCII; any other character makes the brackets plain text.
        std::string tag;
        for (char32_t c : tag32) {
            if (c >= 0x80) return false;
            tag.push_back(static_cast<char>(c));
        }
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.erase(0, 1);
        const auto separator = tag.find_first_of("= ");
        const std::string name = Lower(tag.substr(0, separator));
        // This is a view into tag, so tag must not be modified from here on.
        std::string_view value =
            separator == std::string::npos ? std::string_view() : std::string_view(tag).substr(separator + 1);
        while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
        const bool hasEquals = separator != std::string::npos && tag[separator] == '=';

        if (_noParse) {
            // Exactly "</noparse>": EscapeTags relies on no other spelling ending the region.
            if (!(closing && Lower(tag) == "noparse")) return false;
            _noParse = false;
            return true;
        }
        if (closing) return Close(name, value);
        // Sprites go before the next check because their name form has a space after the tag name,
        // which that check refuses for other tags.
        if (name == "sprite") return OpenSprite(value, hasEquals);
        if (!value.empty() && !hasEquals) return false;
        return Open(name, value, hasEquals);
    }

    // Pops only the stack of its own attribute, so tags may overlap: in
    // "<color=red><size=50>a</color>b</size>" the b loses the colour and keeps the size. A closing
    // tag with nothing open is accepted and disappears.
    bool Close(const std::string& name, std::string_view value) {
        if (!value.empty()) return false;
        if (name == "color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (name == "size") {
            if (!_sizes.empty()) _sizes.pop_back();
        } else if (name == "voffset") {
            if (!_offsets.empty()) _offsets.pop_back();
        } else if (name == "b") {
            _bold = std::max(0, _bold - 1);
        } else if (name == "s") {
            _strike = std::max(0, _strike - 1);
        } else if (name == "noparse") {
            // A stray closing noparse is harmless.
        } else {
            return false;
        }
        Restyle();
        return true;
    }

    bool Open(const std::string& name, std::string_view value, bool hasEquals) {
        if (name == "b" && !hasEquals) {
            ++_bold;
        } else if (name == "s" && !hasEquals) {
            ++_strike;
        } else if (name == "noparse" && !hasEquals) {
            _noParse = true;
            return true;
        } else if (name == "color" && hasEquals) {
            auto color = ParseColor(value);
            if (!color) return false;
            _colors.push_back(color);
        } else if (name == "size" && hasEquals) {
            // Quotes come off before the percent sign is looked for, so "50%" works in quotes too.
            // A leading plus does not make the size relative.
            auto text = Unquote(value);
            const bool percent = text.ends_with('%');
            if (percent) text.remove_suffix(1);
            auto size = ParseNumber(text);
            if (!size || *size <= 0) return false;
            _sizes.emplace_back(*size, percent);
        } else if (name == "voffset" && hasEquals) {
            auto offset = ParseNumber(value);
            if (!offset) return false;
            _offsets.push_back(*offset);
        } else {
            return false;
        }
        Restyle();
        return true;
    }

    bool OpenSprite(std::string_view value, bool hasEquals) {
        RichSprite sprite;
        if (hasEquals) {
            const auto number = ParseNumber(value);
            // The round trip through int refuses fractions: 2.5 becomes 2 and no longer matches.
            if (!number || *number < 0 || *number != static_cast<float>(static_cast<int>(*number)))
                return false;
            sprite.index = static_cast<int>(*number);
        } else {
            constexpr std::string_view NameKey = "name=";
            if (Lower(value.substr(0, NameKey.size())) != NameKey) return false;
            const auto name = Unquote(value.substr(NameKey.size()));
            // An inner quote means something followed the name, as in name="a" x="b", where
            // removing the outer quotes leaves a" x="b.
            if (name.empty() || name.find('"') != std::string_view::npos) return false;
            sprite.name = std::string(name);
        }
        // Taken before Emit, so it is the index the placeholder is about to get.
        sprite.position = _out.text.size();
        _out.sprites.push_back(std::move(sprite));
        Emit(ObjectReplacement);
        return true;
    }

    // Builds the style from the innermost open tags and reuses an equal entry, so after "<b>x</b>"
    // the index is 0 again. Indices have 16 bits: once the table holds 65535 styles, a new one is
    // not added and the previous index stays in use.
    void Restyle() {
        RichStyle style;
        if (!_colors.empty()) style.color = _colors.back();
        if (!_sizes.empty()) std::tie(style.size, style.sizeIsPercent) = _sizes.back();
        if (!_offsets.empty()) style.verticalOffset = _offsets.back();
        style.bold = _bold > 0;
        style.strikeThrough = _strike > 0;
        const auto found = std::find(_out.styles.begin(), _out.styles.end(), style);
        if (found != _out.styles.end()) {
            _current = static_cast<std::uint16_t>(found - _out.styles.begin());
        } else if (_out.styles.size() < 0xFFFF) {
            _current = static_cast<std::uint16_t>(_out.styles.size());
            _out.styles.push_back(style);
        }
    }
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText out;
    MarkupReader(out).Read(utf8::Decode(markup));
    return out;
}

std::string RichText::PlainText() const {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c != ObjectReplacement) utf8::Append(out, c);
    }
    return out;
}

std::string EscapeTags(std::string_view plainText) {
    // Inside <noparse> only its own closing tag is read, so that one is split by a close and reopen.
    constexpr std::string_view Closing = "</noparse>";
    std::string out = "<noparse>";
    std::size_t from = 0;
    while (true) {
        const auto found = Lower(plainText.substr(from)).find(Closing);
        if (found == std::string::npos) break;
        out.append(plainText.substr(from, found));
        // The input "a</noparse>b" yields "<noparse>a<</noparse><noparse>/noparse>b</noparse>".
        // The lone '<' is shown because the next '<' ends its tag scan, and the rest of the
        // closing tag is plain text in the reopened region.
        out += "<</noparse><noparse>";
        // Copied from the input rather than from Closing, so its capitals are preserved.
        out.append(plainText.substr(from + found + 1, Closing.size() - 1));
        from += found + Closing.size();
    }
    out.append(plainText.substr(from));
    out += "</noparse>";
    return out;
}

std::string StripTags(std::string_view markup) { return RichText::Parse(markup).PlainText(); }

}  // namespace engine
