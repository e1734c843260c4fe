#pragma once

#include <array>

using Vector = std::array<double, 3>;
/// Row by row.
using Matrix = std::array<Vector, 3>;

constexpr Matrix identityMatrix = {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// The road from the equatorial frame (x towards 0h, y towards 6h, z the north pole) into the view. There is
// one set of these for the process, and nothing here locks: the sky canvas uses them under its own lock.

/// Afterwards x is on the meridian and y towards the east.
inline Matrix siderealRotation = identityMatrix;
/// Afterwards x is towards the south, y towards the east and z the zenith.
inline Matrix latitudeRotation = identityMatrix;
/// About the zenith: afterwards the view azimuth lies towards -x.
inline Matrix azimuthRotation = identityMatrix;
/// Afterwards x is up the window, y to the right and z the view direction.
inline Matrix altitudeRotation = identityMatrix;
/// All four in one.
inline Matrix viewMatrix = identityMatrix;

/// Local sidereal time, in hours.
void setSiderealRotation(double siderealTime);
/// Degrees north.
void setLatitudeRotation(double latitude);
void composeViewMatrix();

/// These turn a vector by `angle` radians, anticlockwise as seen from the tip of the axis.
Matrix rotationAboutY(double angle);
Matrix rotationAboutZ(double angle);

/// `out` must not be one of the factors.
void multiplyMatrices(Matrix& out, const Matrix& a, const Matrix& b);

/// `out` must not be `v`.
inline void multiplyMatrixVector(Vector& out, const Matrix& m, const Vector& v) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    }
}
