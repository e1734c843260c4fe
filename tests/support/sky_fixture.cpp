/*
 * Sets up a sky canvas with a fixed size, place and view. Preferences reach it only in start(), so
 * a test changes them before that call.
 */
#include "tests/support/sky_fixture.h"

#include <QWidget>

#include "resources/ids.h"

void switchEverythingOn(Preferences& preferences) {
    // Each entry is a pointer to a setter, so a switch added to objectSwitches is turned on here
    // too.
    for (const auto setter : objectSwitches) {
        (preferences.*setter)(true);
    }
    preferences.setLimitingMagnitude(700);
}

SkyFixture::SkyFixture(std::string database, ISize size)
    : catalog(std::move(database)),
      frame("Sky", WindowId::main),
      frameCounter(&frame, [this](IResourceId id) { frames += id == CommandId::updateStatusLine ? 1 : 0; }),
      canvas(ControlId::skyCanvas, &frame, &catalog, 0.0, 0.0, false) {
    frame.setClient(&canvas);
    canvas.handle()->setFixedSize(size.width, size.height);
    canvas.setViewAltitude(90);
    canvas.setViewAzimuth(180);
    canvas.setLocation(0.0, 40.0, 0.0);
}

void SkyFixture::start() {
    canvas.applyPreferences(preferences);
    canvas.setFont(preferences.font());
    canvas.start();
    frame.show();
}
