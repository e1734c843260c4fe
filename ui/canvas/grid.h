#pragma once

#include <vector>

/// Radians.
struct GridPoint {
    double rightAscension;
    double declination;
};

/// The dots of the 24 hour circles, of the parallels 10 degrees apart and of the ecliptic, all about a degree
/// from each other.
const std::vector<GridPoint>& gridPoints();
