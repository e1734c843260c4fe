#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sky/database_records.h"

/// The bytes of a star database that holds exactly these records.
std::string databaseImage(std::span<const StarRecord> stars, std::span<const ConstellationLinePoint> lines,
                          std::span<const DeepSkyRecord> deepSky);

/// `name` is padded or cut to its field. Angles are radians.
DeepSkyRecord deepSkyRecord(std::string_view name, double rightAscension, double declination);
