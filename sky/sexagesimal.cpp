/*
 * Parses a signed sexagesimal text by consuming it from the front. The sign is taken first, then
 * three fields in turn, each removing its digits and an optional colon from the shared view.
 * Whatever is left after trailing blanks makes the text malformed. The range is checked last, on
 * whole units, before the parts are joined into one number.
 */
#include "sky/sexagesimal.h"

#include <algorithm>

namespace {

void skipBlanks(std::string_view& text) {
    // For a text of blanks alone the search gives npos, which the minimum turns into the full
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

struct Field {
    std::size_t mostDigits;
    int largest;
    bool colonMayFollow;
    int value = 0;
};

/// Takes the field's digits, which may be none, and its colon off the front of `text`.
ParseResult readField(std::string_view& text, Field& field) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    // Checked before the digits are added up, so a long run of them cannot overflow the int.
    if (digits.size() > field.mostDigits) {
        return ParseResult::malformed;
    }
    for (const char digit : digits) {
        field.value = field.value * 10 + (digit - '0');
    }
    if (field.value > field.largest) {
        return ParseResult::outOfRange;
    }
    text.remove_prefix(digits.size());
    // A field without digits counts as 0, so "40" is 40 degrees, but a colon needs digits before
    // it: ":30" is malformed.
    if (field.colonMayFollow && skip(text, ':') && digits.empty()) {
        return ParseResult::malformed;
    }
    return ParseResult::ok;
}

}  // namespace

ParseResult parseSexagesimal(std::string_view text, double& value, int minimum, int maximum) {
    value = 0.0;
    skipBlanks(text);
    // A minus is looked for when no plus was found, so "+-5" keeps its minus and ends as
    // malformed.
    const int sign = !skip(text, '+') && skip(text, '-') ? -1 : 1;
    skipBlanks(text);
    if (text.empty()) {
        return ParseResult::empty;
    }

    Field degrees{.mostDigits = 3, .largest = 360, .colonMayFollow = true};
    Field minutes{.mostDigits = 2, .largest = 59, .colonMayFollow = true};
    Field seconds{.mostDigits = 2, .largest = 59, .colonMayFollow = false};
    for (Field* field : {&degrees, &minutes, &seconds}) {
        if (const ParseResult result = readField(text, *field); result != ParseResult::ok) {
            return result;
        }
    }
    skipBlanks(text);
    if (!text.empty()) {
        return ParseResult::malformed;
    }

    const int whole = sign * degrees.value;
    const bool hasFraction = minutes.value != 0 || seconds.value != 0;
    // On an outer bound a fraction would lead outside: 180 passes, 180:00:01 does not. A bound of
    // 0 is no outer one, so 0:30 is accepted with a minimum of 0.
    const bool onOuterBound = (whole == maximum && whole > 0) || (whole == minimum && whole < 0);
    if (whole > maximum || whole < minimum || (onOuterBound && hasFraction)) {
        return ParseResult::outOfRange;
    }
    // The sign goes on each part because a whole of 0 cannot carry it: "-0:30" gives -0.5.
    value = ((sign * seconds.value) / 60.0 + sign * minutes.value) / 60.0 + whole;
    return ParseResult::ok;
}
