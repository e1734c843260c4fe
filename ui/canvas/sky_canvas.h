#pragma once

#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/windows/canvas.h"
#include "platform/windows/handler.h"
#include "sky/sky_clock.h"
#include "sky/star_catalog.h"
#include "ui/canvas/drawing_thread.h"
#include "ui/canvas/ephemeris.h"
#include "ui/canvas/projection.h"
#include "ui/preferences.h"
#include "ui/timer_handler.h"

class SkyPaintHandler : public IPaintHandler {
    bool paintWindow(IEvent& event) override;
};

class SkyRefreshTimer : public TimerHandler {
public:
    using TimerHandler::TimerHandler;

private:
    bool tick(TimerEvent& event) override;
};

class SkyMouseHandler : public IMouseHandler {
    bool mouseClicked(IMouseClickEvent& event) override;
    bool mouseMoved(IEvent& event) override;
};

/// The window that shows the sky. The window thread only changes its state and asks for a new picture; the
/// drawing thread copies that state under a short lock, and draws the frame from the copy.
///
/// There is one canvas at a time, since the rotations are the process's.
class SkyCanvas : public ICanvas {
public:
    /// Starts the drawing thread, whose frames are black until `start`. Time zones are hours east, longitudes
    /// degrees east. `parent` is told `CommandId::updateStatusLine` after each frame of the sky.
    SkyCanvas(IResourceId id, IWindow* parent, const StarCatalog* starCatalog, double timeZone,
              double longitude, bool daylightSaving);

    void start();
    void applyPreferences(const Preferences& preferences);
    /// Runs the font dialog; on OK `font` and the labels have the new font.
    void chooseFont(IFont& font);

    /// Degrees from north through east.
    void setViewAzimuth(int azimuth);
    /// Degrees above the horizon.
    void setViewAltitude(int altitude);
    /// The scale, in pels per degree, becomes `factor` times itself plus `addend`. Tells whether it is now
    /// at one of its limits.
    bool zoom(double factor, double addend);

    /// Keeps the simulated instant.
    void setLocation(double longitude, double latitude, double timeZone);
    void setDateTime(IDate date, ITime time, double timeZone, double longitude, bool daylightSaving);
    void queryDateTime(IDate& date, ITime& time, bool& daylightSaving);
    /// Hours and minutes of the last frame.
    IString localTimeText() const;
    void freezeTime();
    void thawTime();

    bool mouseClicked(IMouseClickEvent& event);
    static bool mouseMoved(IEvent& /*event*/) { return false; }

    /// Draws and shows one frame, and tells whether it holds the sky. For any thread.
    bool drawFrame();

private:
    /// Copies of the preferences.
    struct DisplaySettings {
        bool showConstellationLines = false;
        bool showConstellationNames = false;
        bool fullConstellationNames = false;
        bool showDeepSky = false;
        bool showDeepSkyNames = false;
        bool showPlanets = false;
        bool showGrid = false;
        bool showHorizon = false;
        int limitingMagnitude = 0;
        int brightestSize = 1;
        int dimmestSize = 1;
    };

    /// All that a frame is drawn from, as it was at one moment.
    struct Snapshot : DisplaySettings {
        Projection projection;
        Matrix altitudeRotation = identityMatrix;
        double julianDate = 0.0;
    };

    void setScale(double scaleX, double scaleY);
    bool takeSnapshot();

    // These draw from `frame_`, into a window of the given size. Each kind of thing has a file of its own.
    Projection::Result project(double rightAscension, double declination, int& x, int& y) const {
        return frame_.projection.project(rightAscension, declination, x, y);
    }
    void drawHorizon(IPresSpace& hps, int width, int height) const;
    void drawDeepSky(IPresSpace& hps, int width, int height) const;
    void drawStars(IPresSpace& hps, int width, int height) const;
    void drawConstellations(IPresSpace& hps, int width, int height) const;
    void drawConstellationLines(IPresSpace& hps, int width, int height) const;
    void drawConstellationNames(IPresSpace& hps, int width, int height) const;
    void drawGrid(IPresSpace& hps, int width, int height) const;
    void drawSunAndPlanets(IPresSpace& hps, int width, int height) const;
    void drawMoon(IPresSpace& hps, int width, int height, double dayCount, double sunMeanAnomaly,
                  double sunLongitude) const;
    void drawBody(IPresSpace& hps, int width, int height, EclipticPosition position, int radius,
                  std::string_view label) const;

    // The window thread's.
    SkyPaintHandler paintHandler_;
    SkyRefreshTimer refreshTimer_;
    SkyMouseHandler mouseHandler_;
    int updatePeriod_ = Preferences::defaultUpdatePeriod;
    int timeSpeed_ = Preferences::normalTimeSpeed;
    /// Pels per degree: at the start, and now.
    double baseScaleX_ = 0.0;
    double baseScaleY_ = 0.0;
    double scaleX_ = 0.0;
    double scaleY_ = 0.0;

    // Fixed from construction on.
    const StarCatalog* starCatalog_;
    /// The star images from the smallest to the largest, then the deep-sky marker.
    std::vector<IBitmapHandle> starBitmaps_;

    /// Guards this group of members and the process's rotations. It is never held while drawing: the
    /// drawing thread may get no processor time for long, and the window thread must not wait for it.
    mutable std::mutex mutex_;
    bool ready_ = false;
    DisplaySettings settings_;
    double pelsPerRadianX_ = 0.0;
    double pelsPerRadianY_ = 0.0;
    SkyClock clock_;

    /// Belongs to whoever holds the presentation space.
    Snapshot frame_;

    /// Last, so that the thread has ended before anything else is destroyed.
    std::optional<DrawingThread> drawingThread_;
};
