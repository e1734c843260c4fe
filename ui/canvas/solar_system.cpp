/*
 * Draws the planets, the Sun and the Moon of the current frame as labelled discs. The frame's
 * Julian date becomes a day count, from which each body's ecliptic position is computed;
 * `drawBody` turns that into right ascension and declination and projects it into the window. The
 * Sun comes before the Moon, whose position is worked out from the Sun's mean anomaly and
 * longitude.
 */
#include "sky/ecliptic.h"
#include "ui/canvas/ephemeris.h"
#include "ui/canvas/sky_canvas.h"

namespace {

// Pels.
constexpr int planetRadius = 3;
constexpr int sunAndMoonRadius = 5;
constexpr int labelLift = 3;

}  // namespace

void SkyCanvas::drawSunAndPlanets(IPresSpace& hps, int width, int height) const {
    const double dayCount = frame_.julianDate - epochJulianDate;

    hps.setColor(Color::green);
    // Starts after Earth's entry, since the observer stands there.
    for (int planet = earthIndex + 1; planet < std::ssize(planetNames); ++planet) {
        drawBody(hps, width, height, planetPosition(planet, dayCount), planetRadius, planetNames[planet]);
    }

    const SunPosition sun = sunPosition(dayCount);
    hps.setColor(Color::yellow);
    drawBody(hps, width, height, {sun.longitude, 0.0}, sunAndMoonRadius, "Sun");

    // Drawn after the Sun, so that the Moon covers it where the two discs overlap.
    drawMoon(hps, width, height, dayCount, sun.meanAnomaly, sun.longitude);
}

void SkyCanvas::drawMoon(IPresSpace& hps, int width, int height, double dayCount, double sunMeanAnomaly,
                         double sunLongitude) const {
    hps.setColor(Color::paleGray);
    drawBody(hps, width, height, moonPosition(dayCount, sunMeanAnomaly, sunLongitude), sunAndMoonRadius,
             "Moon");
}

/// A disc in the current colour with its label above it. One just outside the window may reach into it.
void SkyCanvas::drawBody(IPresSpace& hps, int width, int height, EclipticPosition position, int radius,
                         std::string_view label) const {
    double rightAscension = 0.0;
    double declination = 0.0;
    eclipticToEquatorial(position.longitude, position.latitude, rightAscension, declination);
    // These carry the window's size into `project` and the projected point out of it.
    int x = width;
    int y = height;
    if (project(rightAscension, declination, x, y) == Projection::Result::behind) {
        return;
    }
    hps.setMix(Mix::overpaint);
    hps.drawDisc({x, y}, radius);
    const ISize size = hps.textSize(label);
    // Centred on the disc: a label of 30 by 12 pels for a body at (100, 80) is placed at (85, 89).
    hps.drawText({x - size.width / 2, y + size.height / 2 + labelLift}, label);
}
