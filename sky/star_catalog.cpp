/*
 * Loads the star database into one buffer and uses its records in place, without copying them. The
 * buffer is cut into three sections in a fixed order: stars, constellation lines, deep sky
 * objects. Each section begins with a header that gives its length. The catalog's pointers lead
 * into the buffer, so they hold only as long as its bytes stay where they are.
 */
#include "sky/star_catalog.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

#include "platform/base/file.h"
#include "platform/windows/application.h"
#include "resources/resources.h"
#include "sky/startup_error.h"

namespace {

/// The whole records that `bytes` holds.
template <typename Record>
std::span<const Record> recordsIn(std::string_view bytes) {
    // Records lie at arbitrary offsets in the buffer, so a type that needs alignment must not be
    // read this way.
    static_assert(alignof(Record) == 1);
    // The division drops an incomplete last record; a caller that cares compares the sizes.
    return {reinterpret_cast<const Record*>(bytes.data()), bytes.size() / sizeof(Record)};
}

/// Takes a section off the front of `rest` and returns what follows its header.
std::string_view takeSection(std::string_view& rest) {
    const auto headers = recordsIn<DatabaseSectionHeader>(rest);
    if (headers.empty()) {
        throw CorruptDatabase();
    }
    const std::size_t length = headers.front().length;
    // The length counts the header, so 8 means an empty section. A smaller one could not cover its
    // own header, and a larger one would run past the buffer.
    if (length < sizeof(DatabaseSectionHeader) || length > rest.size()) {
        throw CorruptDatabase();
    }
    const std::string_view section = rest.substr(0, length);
    rest.remove_prefix(length);
    return section.substr(sizeof(DatabaseSectionHeader));
}

bool isEndMarker(const ConstellationLinePoint& point) {
    return point.rightAscension == ConstellationLinePoint::endMarker;
}

[[noreturn]] void giveUp(StringId message) {
    showStartupError(loadString(message));
    // The process ends here, so the constructor that called this doesn't go on with a catalog it
    // could not fill.
    ICurrentApplication::exit(EXIT_FAILURE);
}

}  // namespace

StarCatalog::StarCatalog() {
    try {
        buffer_ = readWholeFile(loadString(StringId::starDatabaseFile));
        findSections();
    } catch (const IOpenError&) {
        giveUp(StringId::cannotOpenStarDatabase);
    } catch (const IAccessError&) {
        giveUp(StringId::cannotReadStarDatabase);
    } catch (const CorruptDatabase&) {
        giveUp(StringId::starDatabaseCorrupted);
    }
}

StarCatalog::StarCatalog(std::string bytes) : buffer_(std::move(bytes)) {
    // Nothing is caught here: CorruptDatabase reaches the caller, whereas the constructor that
    // reads the file ends the program.
    findSections();
}

void StarCatalog::findSections() {
    std::string_view rest = buffer_;
    const std::string_view starBytes = takeSection(rest);
    const std::string_view lineBytes = takeSection(rest);
    const std::string_view deepSkyBytes = takeSection(rest);

    const auto stars = recordsIn<StarRecord>(starBytes);
    const auto lines = recordsIn<ConstellationLinePoint>(lineBytes);
    const auto deepSky = recordsIn<DeepSkyRecord>(deepSkyBytes);
    // Stars and deep sky objects must fill their sections exactly: 44 bytes are two stars, 45 are
    // an error. The line section needs an end marker instead, since no count is kept for it, and
    // bytes may follow the marker. Nothing may remain after the third section.
    if (!rest.empty() || stars.size_bytes() != starBytes.size() ||
        deepSky.size_bytes() != deepSkyBytes.size() ||
        std::none_of(lines.begin(), lines.end(), isEndMarker)) {
        throw CorruptDatabase();
    }

    // A section is shorter than 2^32 bytes, so its count fits.
    stars_ = stars.data();
    starCount_ = static_cast<std::int32_t>(stars.size());
    constellationLines_ = lines.data();
    deepSkyObjects_ = deepSky.data();
    deepSkyCount_ = static_cast<std::int32_t>(deepSky.size());
}
