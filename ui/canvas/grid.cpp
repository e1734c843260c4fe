/*
 * Builds the dots of the celestial grid once and projects them anew for each frame. Three helpers
 * append to one list, in radians: the hour circles, the parallels and the ecliptic. drawGrid then
 * sets a pel for each dot in front of the viewer.
 */
#include "ui/canvas/grid.h"

#include <cmath>

#include "sky/angles.h"
#include "sky/ecliptic.h"
#include "ui/canvas/sky_canvas.h"

namespace {

constexpr int hoursPerTurn = 24;

void addHourCircles(std::vector<GridPoint>& points) {
    for (int hour = 0; hour < hoursPerTurn; ++hour) {
        const int reach = hour == 0 ? 90 : 89;  // one circle is enough to mark the poles
        for (int degrees = reach; degrees >= -reach; --degrees) {
            points.push_back({hoursToRadians(hour), degreesToRadians(degrees)});
        }
    }
}

void addParallels(std::vector<GridPoint>& points) {
    for (int degrees = 80; degrees >= -80; degrees -= 10) {
        const double declination = degreesToRadians(degrees);
        // Hour circles draw together towards the poles, so fewer dots fit between them: 15 at the
        // equator, one degree apart, but 3 at 80 degrees, where 15 * 0.174 is about 2.6. At a pole
        // this would be 0, and the next line would divide by it.
        const auto dotsPerHour = static_cast<int>(std::lround(15.0 * std::cos(declination)));
        const double step = hoursToRadians(1.0) / dotsPerHour;
        for (int hour = 0; hour < hoursPerTurn; ++hour) {
            for (int dot = 1; dot < dotsPerHour; ++dot) {  // the first lies on the hour circle
                points.push_back({hoursToRadians(hour) + dot * step, declination});
            }
        }
    }
}

void addEcliptic(std::vector<GridPoint>& points) {
    for (int degrees = 0; degrees < fullCircle; ++degrees) {
        GridPoint& point = points.emplace_back();
        eclipticLongitudeToEquatorial(degreesToRadians(degrees), point.rightAscension, point.declination);
    }
}

}  // namespace

const std::vector<GridPoint>& gridPoints() {
    // Built at the first call and kept, so the returned reference stays valid for later ones.
    static const std::vector<GridPoint> all = [] {
        std::vector<GridPoint> points;
        addHourCircles(points);
        addParallels(points);
        addEcliptic(points);
        return points;
    }();
    return all;
}

void SkyCanvas::drawGrid(IPresSpace& hps, int width, int height) const {
    hps.setMix(Mix::bitwiseOr);
    hps.setColor(Color::deepCyan);
    for (const GridPoint& point : gridPoints()) {
        int x = width;
        int y = height;
        // For a dot behind the viewer x and y still hold the window's size, so it must not be
        // drawn.
        if (project(point.rightAscension, point.declination, x, y) != Projection::Result::behind) {
            hps.setPel({x, y});
        }
    }
}
