/*
 * Lays out a star database as three sections in a row: stars, constellation lines, deep-sky
 * objects. Each is a header with the section's length, then the raw bytes of the records as they
 * lie in the building machine's memory.
 */
#include "tools/database_image.h"

namespace {

template <typename Record>
std::string section(std::span<const Record> records) {
    // The length includes the header, so a section without records still has the header's own
    // size.
    const DatabaseSectionHeader header{static_cast<std::uint32_t>(sizeof header + records.size_bytes())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    return bytes.append(reinterpret_cast<const char*>(records.data()), records.size_bytes());
}

}  // namespace

std::string databaseImage(std::span<const StarRecord> stars, std::span<const ConstellationLinePoint> lines,
                          std::span<const DeepSkyRecord> deepSky) {
    return section(stars) + section(lines) + section(deepSky);
}

DeepSkyRecord deepSkyRecord(std::string_view name, double rightAscension, double declination) {
    DeepSkyRecord record{.name = {}, .rightAscension = rightAscension, .declination = declination};
    // Blanks go in first, because copy writes no more than the name's own characters and adds no
    // zero byte.
    record.name.fill(' ');
    name.copy(record.name.data(), record.name.size());
    return record;
}
