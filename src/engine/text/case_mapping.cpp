/*
 * Converts UTF-8 to UTF-16, the form ICU's case mapping works on, upper-cases it by the locale's
 * rules and converts it back; empty or undecodable input gives an empty string, while a failure in
 * the later steps returns the input unchanged.
 */
#include "engine/text/case_mapping.h"

#include <unicode/ustring.h>

#include <vector>

namespace engine {
namespace {

std::vector<UChar> ToUtf16(std::string_view text) {
    // UTF-8 never decodes to more UTF-16 units than it has bytes (four bytes become at most two
    // units), so this always suffices, with one unit left for the terminator.
    std::vector<UChar> out(text.size() + 1);
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // Malformed bytes become U+FFFD rather than failing the whole text.
    u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace

std::string UpperCase(std::string_view text, const char* locale) {
    const std::vector<UChar> source = ToUtf16(text);
    if (source.empty()) return {};
    // Upper case can grow ("ß" to "SS"), so ask ICU for the size when a first guess is too small.
    std::vector<UChar> upper(source.size() + source.size() / 2 + 8);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = u_strToUpper(upper.data(), static_cast<int32_t>(upper.size()), source.data(),
                                  static_cast<int32_t>(source.size()), locale, &status);
    // On overflow ICU still reports the full length it needs, so the second call gets exactly that
    // much room.
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        upper.resize(static_cast<std::size_t>(length));
        status = U_ZERO_ERROR;
        length = u_strToUpper(upper.data(), length, source.data(), static_cast<int32_t>(source.size()),
                              locale, &status);
    }
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::string(text);
    // A UTF-16 unit takes at most three UTF-8 bytes, and a surrogate pair takes four for its two
    // units, so this cannot overflow.
    std::string out(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, upper.data(), length, &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::string(text);
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace engine
