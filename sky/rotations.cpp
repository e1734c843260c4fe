/*
 * Builds the rotations that carry equatorial vectors into the view and multiplies them into one
 * matrix. The setters replace a single step and leave viewMatrix as it was, so composeViewMatrix()
 * has to run after a change.
 */
#include "sky/rotations.h"

#include <cmath>

#include "sky/angles.h"

void setSiderealRotation(double siderealTime) {
    // The angle is negative because the sky turns towards the meridian: at 6h sidereal time, a
    // star at 6h moves from the y axis to the x axis.
    siderealRotation = rotationAboutZ(-hoursToRadians(siderealTime));
}

void setLatitudeRotation(double latitude) {
    // At latitude 90 the angle is 0 and the pole stays at the zenith; at 40 the pole is tipped 50
    // degrees towards -x, the north.
    latitudeRotation = rotationAboutY(-degreesToRadians(90.0 - latitude));
}

// The rightmost factor acts first: sidereal time, latitude, azimuth, altitude. The temporary is
// needed because a product must not overwrite its own factor.
void composeViewMatrix() {
    Matrix temporary;
    multiplyMatrices(viewMatrix, latitudeRotation, siderealRotation);
    multiplyMatrices(temporary, azimuthRotation, viewMatrix);
    multiplyMatrices(viewMatrix, altitudeRotation, temporary);
}

Matrix rotationAboutY(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {{{c, 0.0, s}, {0.0, 1.0, 0.0}, {-s, 0.0, c}}};
}

Matrix rotationAboutZ(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {{{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}}};
}

void multiplyMatrices(Matrix& out, const Matrix& a, const Matrix& b) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (std::size_t j = 0; j < out.size(); ++j) {
            out[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
        }
    }
}
