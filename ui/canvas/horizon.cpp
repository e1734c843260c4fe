#include <cmath>

#include "sky/angles.h"
#include "ui/canvas/sky_canvas.h"

namespace {

/// Degrees between the corners of the ground's outline.
constexpr int outlineStep = 4;

}  // namespace

/// The horizon is laid out from the view azimuth, so neither that nor the place or the time enters.
void SkyCanvas::drawHorizon(IPresSpace& hps, int width, int height) const {
    const double sinZenithDistance = frame_.altitudeRotation[0][2];
    if (sinZenithDistance == 0.0) {
        return;  // the horizon is the rim of the picture
    }
    const IPoint centre = {width / 2, height / 2};
    std::vector<IPoint> outline;

    // Along the horizon, from left to right.
    for (int degrees = -90; degrees <= 90; degrees += outlineStep) {
        const double bearing = degreesToRadians(degrees);
        Vector direction;
        multiplyMatrixVector(direction, frame_.altitudeRotation,
                             {-std::cos(bearing), std::sin(bearing), 0.0});
        const IPoint offset = frame_.projection.offsetOf(direction);
        outline.push_back({centre.x + offset.x, centre.y + offset.y});
    }

    // And back, along the lower rim of the picture.
    const double radiusX = pi * frame_.projection.pelsPerRadianX * 0.5;
    const double radiusY = pi * frame_.projection.pelsPerRadianY * 0.5;
    for (int degrees = 90 - outlineStep; degrees >= -90; degrees -= outlineStep) {
        const double angle = degreesToRadians(degrees);
        outline.push_back({centre.x + static_cast<int>(std::sin(angle) * radiusX),
                           centre.y - static_cast<int>(std::cos(angle) * radiusY)});
    }

    hps.setColor(Color::brown);
    hps.setPattern(Pattern::oneInFour);
    hps.drawArea(outline);
}
