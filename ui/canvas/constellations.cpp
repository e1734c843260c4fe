/*
 * Draws the constellation figures and their labels over what the frame already shows. The lines
 * come from the catalogue's list of points and markers, the labels from a fixed table. Both go
 * through project, which takes the window's size in x and y and gives back the pel there.
 */
#include "sky/angles.h"
#include "ui/canvas/constellation_table.h"
#include "ui/canvas/sky_canvas.h"

void SkyCanvas::drawConstellations(IPresSpace& hps, int width, int height) const {
    hps.setColor(Color::blue);
    // OR adds the colour's bits to those already there, so a line does not wipe out a star it
    // crosses.
    hps.setMix(Mix::bitwiseOr);
    if (frame_.showConstellationLines) {
        drawConstellationLines(hps, width, height);
    }
    if (frame_.showConstellationNames) {
        drawConstellationNames(hps, width, height);
    }
}

/// A figure runs on across the window's edge, but breaks at a point behind the viewer.
void SkyCanvas::drawConstellationLines(IPresSpace& hps, int width, int height) const {
    bool penDown = false;
    for (const ConstellationLinePoint* point = starCatalog_->constellationLines();
         point->rightAscension != ConstellationLinePoint::endMarker; ++point) {
        int x = width;
        int y = height;
        // The negative pen-up marker is caught before project can take it for a position. The next
        // point in front then moves the pen without drawing.
        if (point->rightAscension < 0.0 ||
            project(point->rightAscension, point->declination, x, y) == Projection::Result::behind) {
            penDown = false;
        } else if (penDown) {
            hps.line({x, y});
        } else {
            hps.move({x, y});
            penDown = true;
        }
    }
}

void SkyCanvas::drawConstellationNames(IPresSpace& hps, int width, int height) const {
    for (const ConstellationInfo& constellation : constellationTable) {
        int x = width;
        int y = height;
        if (project(hoursToRadians(constellation.rightAscensionHours),
                    degreesToRadians(constellation.declinationDegrees), x, y) == Projection::Result::behind) {
            continue;
        }
        const std::string_view name =
            frame_.fullConstellationNames ? constellation.latinName : constellation.abbreviation;
        // Half the size is taken off both ways to centre the label: a text of 40 by 12 pels starts
        // 20 left of the point and 6 below it.
        const ISize size = hps.textSize(name);
        hps.drawText({x - size.width / 2, y - size.height / 2}, name);
    }
}
