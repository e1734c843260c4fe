#pragma once

#include <cstdint>
#include <string>

#include "platform/base/exception.h"
#include "sky/database_records.h"

class CorruptDatabase : public IException {
public:
    CorruptDatabase() : IException("The star database is corrupted") {}
};

/// The star database, whole in memory. It never changes, so any thread may read it.
class StarCatalog {
public:
    /// Loads the database from the current directory. On any failure it tells the user and ends the process
    /// with status 1.
    StarCatalog();
    /// From the bytes of a database. Raises `CorruptDatabase`.
    explicit StarCatalog(std::string bytes);

    StarCatalog(const StarCatalog&) = delete;
    StarCatalog& operator=(const StarCatalog&) = delete;

    /// Brightest first.
    const StarRecord* stars() const { return stars_; }
    std::int32_t starCount() const { return starCount_; }
    /// Sure to hold the end marker.
    const ConstellationLinePoint* constellationLines() const { return constellationLines_; }
    const DeepSkyRecord* deepSkyObjects() const { return deepSkyObjects_; }
    std::int32_t deepSkyCount() const { return deepSkyCount_; }

private:
    void findSections();

    std::string buffer_;
    const StarRecord* stars_ = nullptr;
    std::int32_t starCount_ = 0;
    const ConstellationLinePoint* constellationLines_ = nullptr;
    std::int32_t deepSkyCount_ = 0;
    const DeepSkyRecord* deepSkyObjects_ = nullptr;
};
