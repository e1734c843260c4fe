/*
 * Trims, splits and converts text in the one-byte code page. The two converters share one table: a
 * byte below 128 is the same character in both forms, and the rest are found by position one way
 * and by search the other. Since no character stands in the table twice, a text comes back
 * unchanged from a trip to Unicode.
 */
#include "platform/base/string.h"

#include <algorithm>

namespace {

constexpr std::size_t asciiSize = 128;

/// The characters of the bytes 0x80 to 0xFF.
constexpr std::u16string_view upperHalf =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(upperHalf.size() == 128);

}  // namespace

IString stripped(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    // In " ab " the first search gives 1 and the last gives 2, so two characters are kept; the
    // last search cannot fail once the first has succeeded.
    return IString(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The minimum matters for a last line without '\n', where one more than its length would
        // be too much. "a\n" gives one line, with no empty one after it.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

std::u16string toUnicode(std::string_view text) {
    std::u16string result;
    // Through a plain char, which may be signed, the upper bytes could turn negative and pass for
    // ASCII.
    for (const unsigned char byte : text) {
        result += byte < asciiSize ? char16_t{byte} : upperHalf[byte - asciiSize];
    }
    return result;
}

IString fromUnicode(std::u16string_view text) {
    IString result;
    for (const char16_t character : text) {
        if (character < asciiSize) {
            result += static_cast<char>(character);
        } else {
            const std::size_t index = upperHalf.find(character);
            result += index == std::u16string_view::npos ? '?' : static_cast<char>(asciiSize + index);
        }
    }
    return result;
}
