#pragma once

#include <string_view>

enum class ParseResult { ok = 0, empty = 1, outOfRange = 2, malformed = 3 };

/// Coordinates lie between minus and plus these: degrees, degrees and hours.
constexpr int longitudeLimit = 180;
constexpr int latitudeLimit = 90;
constexpr int timeZoneLimit = 12;

/// Reads "[sign]degrees[:minutes[:seconds]]", such as "-105:10"; hours read the same. Blanks may stand
/// around the sign and at the end. `value` is 0 after any failure.
ParseResult parseSexagesimal(std::string_view text, double& value, int minimum, int maximum);
