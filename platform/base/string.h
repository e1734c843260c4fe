#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text in the system code page, 850: one byte is one character and one column.
using IString = std::string;

/// `text` without the white space at its two ends.
IString stripped(std::string_view text);

/// Views of the lines of `text`, without their line ends (LF or CRLF).
std::vector<std::string_view> splitLines(std::string_view text);

std::u16string toUnicode(std::string_view text);

/// A character that the code page lacks becomes '?'.
IString fromUnicode(std::u16string_view text);
