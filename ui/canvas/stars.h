#pragma once

#include <array>

/// Cuts the magnitudes from -1.5 to the limit into one equal step for each size class in use. Magnitudes are
/// times 100.
class MagnitudeClasses {
public:
    /// 1 <= `dimmestSize` <= `brightestSize` <= 7.
    MagnitudeClasses(int limitingMagnitude, int brightestSize, int dimmestSize);

    /// From 1 to 7. Stars brighter than the last step take larger classes still.
    int sizeOf(int magnitude) const;

private:
    /// A star has the class of the first of these that it is fainter than, or else the last class.
    std::array<int, 6> thresholds_{};
};
