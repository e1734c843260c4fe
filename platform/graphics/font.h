#pragma once

#include <string>

struct IFont {
    /// The desktop's font. The display must be connected.
    IFont();

    /// The face name, in UTF-8 rather than the system code page: it may be in any alphabet.
    std::string name;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    bool underscore = false;
    bool strikeout = false;
    bool outline = false;

    bool operator==(const IFont&) const = default;
};
