#pragma once

#include <utility>

#include "platform/base/string.h"

/// One line of the city file, seen through its fixed columns. Each text has the full width of its field,
/// padded with blanks.
class CityEntry {
public:
    explicit CityEntry(IString line) : line_(std::move(line)) {}

    /// False for a comment, and for anything else that does not describe a city.
    bool isValid() const;

    /// All four fields.
    IString listText() const { return columns(1, 47); }
    IString name() const { return columns(1, 25); }
    IString longitudeText() const { return columns(27, 33); }
    IString latitudeText() const { return columns(35, 40); }
    IString timeZoneText() const { return columns(42, 47); }

private:
    /// Counted from 1, both included.
    IString columns(std::size_t first, std::size_t last) const;

    IString line_;
};
