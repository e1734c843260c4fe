/*
 * Cuts a city line into fixed columns and accepts it when the gaps between them are blank, the
 * name is not, and the three coordinates parse within their limits.
 */
#include "sky/city_entry.h"

#include <algorithm>

#include "sky/sexagesimal.h"

namespace {

bool isWithin(const IString& text, int limit) {
    double ignored = 0.0;
    return parseSexagesimal(text, ignored, -limit, limit) == ParseResult::ok;
}

}  // namespace

bool CityEntry::isValid() const {
    const auto isBlank = [this](std::size_t column) { return columns(column, column) == " "; };
    return !line_.starts_with('#') && isBlank(26) && isBlank(34) && isBlank(41) &&
           !stripped(name()).empty() && isWithin(longitudeText(), longitudeLimit) &&
           isWithin(latitudeText(), latitudeLimit) && isWithin(timeZoneText(), timeZoneLimit);
}

IString CityEntry::columns(std::size_t first, std::size_t last) const {
    const std::size_t width = last - first + 1;
    // The minimum keeps the start inside a line that ends before the field; the missing columns
    // are then filled with blanks.
    IString field = line_.substr(std::min(first - 1, line_.size()), width);
    field.resize(width, ' ');
    return field;
}
