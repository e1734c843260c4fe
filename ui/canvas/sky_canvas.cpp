/*
 * Holds the state behind the sky window and lets the window thread change it while another thread
 * draws. Settings, clock, rotations and the scale used for drawing change under mutex_, and the
 * drawing thread copies them under the same lock. The paint handler does not draw but passes a
 * request to that thread, and a timer refreshes the window so that the picture follows the clock.
 * Until start is called the frames stay black.
 */
#include "ui/canvas/sky_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/windows/font_dialog.h"
#include "resources/resources.h"
#include "sky/angles.h"

namespace {

constexpr unsigned long refreshTimerId = 200;

/// At the base scale, this many degrees fill the height of the screen.
constexpr double degreesPerScreen = 180.0;

// Zoom runs from two steps of 1.5 out to four steps in. It counts as at a limit a little earlier, so that
// rounding cannot hide one.
constexpr double greatestEnlargement = 5.0625;
constexpr double greatestReduction = 2.25;
constexpr double enlargementAtLimit = 5.06;
constexpr double reductionAtLimit = 2.2;

/// What is not a number becomes the upper bound.
double limitedScale(double scale, double baseScale) {
    // std::fmin returns its other argument when scale is NaN, where std::min would pass the NaN
    // on. With a base of 6 the result lies between 2.67 and 30.375.
    return std::max(std::fmin(scale, baseScale * greatestEnlargement), baseScale / greatestReduction);
}

}  // namespace

bool SkyPaintHandler::paintWindow(IEvent& /*event*/) {
    DrawingThread::requestRedraw();
    return true;
}

bool SkyRefreshTimer::tick(TimerEvent& event) {
    event.windowAs<ICanvas>().refresh();
    return true;
}

bool SkyMouseHandler::mouseClicked(IMouseClickEvent& event) {
    return event.windowAs<SkyCanvas>().mouseClicked(event);
}

bool SkyMouseHandler::mouseMoved(IEvent& event) {
    return SkyCanvas::mouseMoved(event);
}

SkyCanvas::SkyCanvas(IResourceId id, IWindow* parent, const StarCatalog* starCatalog, double timeZone,
                     double longitude, bool daylightSaving)
    : ICanvas(id, parent),
      refreshTimer_(this, refreshTimerId, Preferences::defaultUpdatePeriod, false),
      starCatalog_(starCatalog),
      clock_(timeZone, longitude, daylightSaving) {
    paintHandler_.handleEventsFor(this);
    refreshTimer_.handleEventsFor(this);
    mouseHandler_.handleEventsFor(this);

    const DisplayCapabilities display = displayCapabilities();
    // Pels per degree: a screen 1080 pels high gives 6.
    baseScaleX_ = display.height / degreesPerScreen;
    baseScaleY_ = baseScaleX_ * (display.horizontalResolution / display.verticalResolution);
    setScale(baseScaleX_, baseScaleY_);

    using enum BitmapId;
    for (const BitmapId bitmap : {star1, star2, star3, star4, star5, star6, star7, deepSkyMarker}) {
        starBitmaps_.emplace_back(bitmap);
    }
    // Comes last, so that the thread meets a canvas whose clock, scales and bitmaps are in place.
    drawingThread_.emplace(*this);
}

void SkyCanvas::start() {
    const std::lock_guard lock(mutex_);
    ready_ = true;
    refreshTimer_.start();
}

void SkyCanvas::applyPreferences(const Preferences& preferences) {
    const std::lock_guard lock(mutex_);
    settings_ = {
        .showConstellationLines = preferences.constellationLines(),
        .showConstellationNames = preferences.constellationNames(),
        .fullConstellationNames = preferences.fullConstellationNames(),
        .showDeepSky = preferences.deepSky(),
        .showDeepSkyNames = preferences.deepSkyNames(),
        .showPlanets = preferences.planets(),
        .showGrid = preferences.celestialGrid(),
        .showHorizon = preferences.horizon(),
        .limitingMagnitude = preferences.limitingMagnitude(),
        .brightestSize = preferences.brightestSize(),
        .dimmestSize = preferences.dimmestSize(),
    };
    // The values last passed on are kept, so the timer and the clock hear of a period or speed
    // only when it differs.
    if (preferences.updatePeriod() != updatePeriod_) {
        updatePeriod_ = preferences.updatePeriod();
        refreshTimer_.setPeriod(updatePeriod_);
    }
    if (preferences.timeSpeed() != timeSpeed_) {
        timeSpeed_ = preferences.timeSpeed();
        clock_.setRate(timeSpeed_);
    }
    refresh();
}

void SkyCanvas::chooseFont(IFont& font) {
    if (IFontDialog::choose(this, loadString(StringId::fontTitle), CommandId::font, font)) {
        setFont(font);
    }
    refresh();
}

void SkyCanvas::setViewAzimuth(int azimuth) {
    const std::lock_guard lock(mutex_);
    azimuthRotation = rotationAboutZ(degreesToRadians(azimuth));
    refresh();
}

void SkyCanvas::setViewAltitude(int altitude) {
    const std::lock_guard lock(mutex_);
    // The rotation is by the zenith distance: none at altitude 90, a quarter turn at altitude 0.
    altitudeRotation = rotationAboutY(degreesToRadians(90.0 - altitude));
    refresh();
}

bool SkyCanvas::zoom(double factor, double addend) {
    // setScale takes the lock itself, so it is called here without it.
    setScale(limitedScale(factor * scaleX_ + addend, baseScaleX_),
             limitedScale(factor * scaleY_ + addend, baseScaleY_));
    refresh();
    // True at a limit. From a base of 6, four steps of 1.5 reach 30.375, just over 6 * 5.06 =
    // 30.36; two steps out reach 2.67, under 6 / 2.2 = 2.73.
    return scaleX_ > baseScaleX_ * enlargementAtLimit || scaleX_ < baseScaleX_ / reductionAtLimit;
}

void SkyCanvas::setScale(double scaleX, double scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    const std::lock_guard lock(mutex_);
    // From pels per degree to pels per radian: 6 becomes about 343.8.
    pelsPerRadianX_ = scaleX / degreesToRadians(1.0);
    pelsPerRadianY_ = scaleY / degreesToRadians(1.0);
}

void SkyCanvas::setLocation(double longitude, double latitude, double timeZone) {
    const std::lock_guard lock(mutex_);
    setLatitudeRotation(latitude);
    clock_.setLocation(timeZone, longitude);
    // Has to follow the clock's new location, since local sidereal time depends on the longitude.
    setSiderealRotation(clock_.siderealTime());
    refresh();
}

void SkyCanvas::setDateTime(IDate date, ITime time, double timeZone, double longitude, bool daylightSaving) {
    const std::lock_guard lock(mutex_);
    // The rotation of the sky is not touched here, as takeSnapshot sets it from the clock for the
    // next frame.
    clock_.setDateTime(date, time, timeZone, longitude, daylightSaving);
    refresh();
}

void SkyCanvas::queryDateTime(IDate& date, ITime& time, bool& daylightSaving) {
    const std::lock_guard lock(mutex_);
    clock_.localDateTime(date, time, daylightSaving);
}

IString SkyCanvas::localTimeText() const {
    const std::lock_guard lock(mutex_);
    return clock_.localTime().asString("%H:%M");
}

void SkyCanvas::freezeTime() {
    // Disabling leaves the timer started, so thawTime can bring the ticks back with enable alone.
    refreshTimer_.disable();
    const std::lock_guard lock(mutex_);
    clock_.freeze();
}

void SkyCanvas::thawTime() {
    const std::lock_guard lock(mutex_);
    clock_.thaw();
    refreshTimer_.enable();
}

bool SkyCanvas::mouseClicked(IMouseClickEvent& event) {
    if (event.mouseButton() != MouseButton::button1) {
        return false;
    }
    if (event.mouseAction() == MouseAction::down) {
        // With the pointer captured, the release arrives here even if it happens outside the
        // window.
        capturePointer();
        return false;
    }
    if (hasPointerCaptured()) {
        releasePointer();
    }
    // Other actions of button 1 count as handled; the press above does not.
    return true;
}
