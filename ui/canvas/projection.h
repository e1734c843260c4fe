#pragma once

#include "platform/base/geometry.h"
#include "sky/rotations.h"

/// An azimuthal equidistant projection of the half of the sky in front of the viewer: a point lies as far
/// from the window's centre as it is, in angle, from the view direction.
struct Projection {
    enum class Result { behind = -1, outside = 0, inside = 1 };

    /// From the equatorial frame into the view frame.
    Matrix viewMatrix = identityMatrix;
    double pelsPerRadianX = 0.0;
    double pelsPerRadianY = 0.0;

    /// The position is in radians. `x` and `y` bring the window's width and height and take away the pel,
    /// counted from the lower left corner. For a point that is behind the viewer, or is not finite, they are
    /// left alone.
    Result project(double rightAscension, double declination, int& x, int& y) const;

    /// Pels from the window's centre to a unit vector of the view frame, truncated towards the centre.
    IPoint offsetOf(const Vector& direction) const;
};
