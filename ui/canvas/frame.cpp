/*
 * Draws one frame from back to front, starting with the ground and ending with the Sun and
 * planets. takeSnapshot first copies the settings, the view and the time into frame_ under the
 * lock. The lock is released before the drawing starts, so the window thread can change the view
 * meanwhile.
 */
#include "ui/canvas/sky_canvas.h"

bool SkyCanvas::drawFrame() {
    IPresSpace hps = presSpace();
    const auto [width, height] = hps.size();
    // Comes before the check, so a canvas that is not ready shows black.
    hps.fill(Color::black);
    if (!takeSnapshot()) {
        return false;
    }

    if (frame_.showHorizon) {
        drawHorizon(hps, width, height);
    }
    if (frame_.showDeepSky) {
        drawDeepSky(hps, width, height);
    }
    drawStars(hps, width, height);
    if (frame_.showConstellationLines || frame_.showConstellationNames) {
        drawConstellations(hps, width, height);
    }
    if (frame_.showGrid) {
        drawGrid(hps, width, height);
    }
    if (frame_.showPlanets) {
        drawSunAndPlanets(hps, width, height);
    }
    return true;
}

/// Advances the clock to the present. False if the canvas is not ready.
bool SkyCanvas::takeSnapshot() {
    const std::lock_guard lock(mutex_);
    if (!ready_) {
        return false;
    }
    // The order matters: the matrix is composed after the rotation for the present sidereal time
    // is set, and copied after that.
    setSiderealRotation(clock_.siderealTime());
    composeViewMatrix();
    frame_ = {
        settings_, {viewMatrix, pelsPerRadianX_, pelsPerRadianY_}, altitudeRotation, clock_.julianDate()};
    return true;
}
