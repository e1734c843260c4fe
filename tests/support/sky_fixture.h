#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "platform/windows/frame_window.h"
#include "tests/support/environment.h"
#include "ui/canvas/sky_canvas.h"

/// Calls a function for each command of a window.
class CommandSpy : public ICommandHandler {
public:
    CommandSpy(IWindow* window, std::function<void(IResourceId)> heard) : heard_(std::move(heard)) {
        handleEventsFor(window);
    }

private:
    bool command(ICommandEvent& event) override {
        heard_(event.commandId());
        return true;
    }

    std::function<void(IResourceId)> heard_;
};

inline constexpr std::array objectSwitches = {&Preferences::setConstellationLines,
                                              &Preferences::setConstellationNames,
                                              &Preferences::setFullConstellationNames,
                                              &Preferences::setCelestialGrid,
                                              &Preferences::setHorizon,
                                              &Preferences::setPlanets,
                                              &Preferences::setDeepSky,
                                              &Preferences::setDeepSkyNames};

/// Every kind of object, with names in full, down to the faintest star.
void switchEverythingOn(Preferences& preferences);

/// A sky canvas of a given size in a bare frame, with the real drawing thread behind it. The place is 40
/// degrees north on the prime meridian, the time is universal, and the view is that of the program's start.
struct SkyFixture {
    explicit SkyFixture(std::string database = builtDatabase(), ISize size = {800, 600});

    /// Hands the canvas `preferences`, starts it and shows it.
    void start();

    const StarCatalog catalog;
    Preferences preferences;
    IFrameWindow frame;
    /// The frames that the drawing thread has reported.
    int frames = 0;
    CommandSpy frameCounter;
    SkyCanvas canvas;
};
