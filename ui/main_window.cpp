/*
 * Connects menu commands, keys and scroll bars with the sky canvas, the preferences and the
 * location. Commands arrive in `command`, which either acts on the canvas directly or runs a
 * dialog and then hands the changed settings on through `applyPreferences`, `applyLocation` or
 * `applyDateTime`. Scroll events and step commands meet in `setView`, which turns a bar position
 * into a view angle. The status line reads the bars and not the canvas, so a change of view has to
 * move both.
 */
#include "ui/main_window.h"

#include <algorithm>
#include <utility>

#include "platform/windows/help_window.h"
#include "platform/windows/message_box.h"
#include "resources/resources.h"
#include "sky/angles.h"
#include "ui/dialogs/date_time_dialog.h"
#include "ui/dialogs/location_dialog.h"
#include "ui/dialogs/product_info_dialog.h"
#include "ui/dialogs/select_objects_dialog.h"
#include "ui/dialogs/star_parameters_dialog.h"
#include "ui/dialogs/time_rates_dialog.h"

namespace {

// Degrees.
constexpr int zenithAltitude = 90;
constexpr int southAzimuth = 180;
constexpr int lineStep = 1;
constexpr int pageStep = 15;

constexpr double zoomInFactor = 1.5;
// The reciprocal of `zoomInFactor`: one step in and one step out give 1.5 * 2 / 3 = 1, the scale
// from before.
constexpr double zoomOutFactor = 2.0 / 3.0;

// `degrees` is the number of positions, which start at 0: 90 gives the range 0 to 89.
void setUpScrollBar(IScrollBar& scrollBar, int degrees, int position) {
    scrollBar.setScrollableRange({0, degrees - 1});
    scrollBar.moveScrollBoxTo(position);
    scrollBar.setIncrements(lineStep, pageStep);
}

}  // namespace

// The initialisers read the parameter `location`, because `location_` is declared after
// `skyCanvas_` and has no value yet when the canvas is built.
MainWindow::MainWindow(const IString& title, IResourceId resourceId, const CityList* cityList,
                       const StarCatalog* starCatalog, LocationSettings* location, Preferences* preferences)
    : IFrameWindow(title, resourceId),
      menuBar_(resourceId, this),
      azimuthScrollBar_(IScrollBar::Orientation::horizontal, this),
      altitudeScrollBar_(IScrollBar::Orientation::vertical, this),
      statusLine_(ControlId::statusLine, this),
      skyCanvas_(ControlId::skyCanvas, this, starCatalog, location->timeZone(), location->longitude(),
                 location->daylightSaving() != 0),
      cityList_(cityList),
      location_(location),
      preferences_(preferences) {
    if (IRectangle saved; preferences_->windowRect(saved)) {
        moveSizeTo(saved);
    }
    setUpScrollBar(azimuthScrollBar_, fullCircle, southAzimuth);
    setUpScrollBar(altitudeScrollBar_, zenithAltitude, 0);

    IScrollHandler::handleEventsFor(this);
    ICommandHandler::handleEventsFor(this);
    IHelpHandler::handleEventsFor(this);
    addExtension(&statusLine_, statusLine_.fontHeight());
    setClient(&skyCanvas_);

    // The canvas must start where the bars stand: position 0 on the altitude bar is altitude 90,
    // and the azimuth is 180 on both.
    skyCanvas_.setViewAltitude(zenithAltitude);
    skyCanvas_.setViewAzimuth(southAzimuth);
    applyLocation();
    const DateAndTime now = readComputerClock();
    applyDateTime(now.date, now.time);
    skyCanvas_.applyPreferences(*preferences_);
    skyCanvas_.setFont(preferences_->font());
    // Started last, once the view, place, time, preferences and font are set.
    skyCanvas_.start();
}

bool MainWindow::command(ICommandEvent& event) {
    switch (event.commandId().as<CommandId>()) {
        case CommandId::saveLocation:
            save([this] { location_->writeProfile(); }, StringId::locationSaved);
            return true;
        case CommandId::savePreferences:
            preferences_->setWindowRect(rect());
            save([this] { preferences_->writeProfile(); }, StringId::preferencesSaved);
            return true;
        case CommandId::location:
            runLocationDialog();
            return true;
        case CommandId::font:
            skyCanvas_.chooseFont(preferences_->font());
            return true;
        case CommandId::starParameters:
            runPreferencesDialog<StarParametersDialog>();
            return true;
        case CommandId::selectObjects:
            runPreferencesDialog<SelectObjectsDialog>();
            return true;
        case CommandId::zoomIn:
            zoom(zoomInFactor, CommandId::zoomIn, CommandId::zoomOut);
            return true;
        case CommandId::zoomOut:
            zoom(zoomOutFactor, CommandId::zoomOut, CommandId::zoomIn);
            return true;
        case CommandId::setDateTime:
            runDateTimeDialog();
            return true;
        case CommandId::freeze:
            skyCanvas_.freezeTime();
            swapMenuItems(CommandId::thaw, CommandId::freeze);
            return true;
        case CommandId::thaw:
            skyCanvas_.thawTime();
            swapMenuItems(CommandId::freeze, CommandId::thaw);
            return true;
        case CommandId::timeRates:
            runPreferencesDialog<TimeRatesDialog>();
            return true;
        case CommandId::usingHelp:
            IHelpWindow::showUsingHelp(event.window());
            return true;
        case CommandId::productInfo:
            ProductInfoDialog(this).showModally();
            return true;
        case CommandId::updateStatusLine:
            updateStatusLine();
            return true;
        case CommandId::stepUp:
            // Up is a negative step because the bar measures from the zenith: from position 30
            // (altitude 60) it goes to 29 (altitude 61).
            stepView(altitudeScrollBar_, -lineStep);
            return true;
        case CommandId::stepDown:
            stepView(altitudeScrollBar_, lineStep);
            return true;
        case CommandId::stepRight:
            stepView(azimuthScrollBar_, lineStep);
            return true;
        case CommandId::stepLeft:
            stepView(azimuthScrollBar_, -lineStep);
            return true;
        case CommandId::pageUp:
            stepView(altitudeScrollBar_, -pageStep);
            return true;
        case CommandId::pageDown:
            stepView(altitudeScrollBar_, pageStep);
            return true;
        case CommandId::pageRight:
            stepView(azimuthScrollBar_, pageStep);
            return true;
        case CommandId::pageLeft:
            stepView(azimuthScrollBar_, -pageStep);
            return true;
        // Taken without any effect, so that the key counts as handled.
        case CommandId::ignoredKey:
            return true;
    }
    return false;
}

/// Taking the close command keeps the window open.
bool MainWindow::systemCommand(ICommandEvent& event) {
    if (event.commandId() != SystemCommand::close) {
        return false;
    }
    // The first request sets the flag and goes on to ask. A second one finds it set and is taken
    // without another question.
    if (std::exchange(confirmingClose_, true)) {
        return true;
    }
    const IMessageBox::Response answer =
        IMessageBox(this).show(loadString(StringId::confirmClose), IMessageBox::Style::confirmation);
    // Cleared whatever the answer is. If it stayed set after a cancel, later close requests would
    // be taken without asking and the window would stay open.
    confirmingClose_ = false;
    return answer == IMessageBox::Response::cancel;
}

bool MainWindow::keysHelpId(IEvent& event) {
    event.setResult(static_cast<long>(HelpPanelId::keys));
    return true;
}

bool MainWindow::scrollBoxPositioned(IScrollEvent& event) {
    setView(event.controlWindow(), event.newScrollBoxPosition());
    return true;
}

// Takes the final position from the bar itself, not from the event. The cast to a reference throws
// `std::bad_cast` if the event's control is not a scroll bar.
bool MainWindow::scrollEnded(IScrollEvent& event) {
    const auto& scrollBar = dynamic_cast<const IScrollBar&>(*event.controlWindow());
    setView(&scrollBar, scrollBar.scrollBoxPosition());
    return true;
}

// Whatever is not the azimuth bar counts as the altitude bar, so a third bar would need its own
// branch. Position 30 on the altitude bar gives altitude 60.
void MainWindow::setView(const IWindow* scrollBar, int position) {
    if (scrollBar == &azimuthScrollBar_) {
        skyCanvas_.setViewAzimuth(position);
    } else {
        skyCanvas_.setViewAltitude(zenithAltitude - position);
    }
}

/// The keys reach one degree further than the bars, which stay at their ends: to the horizon, and all the
/// way round to the north.
void MainWindow::stepView(IScrollBar& scrollBar, int degrees) {
    const int limit = &scrollBar == &azimuthScrollBar_ ? fullCircle : zenithAltitude;
    const int position = std::clamp(scrollBar.scrollBoxPosition() + degrees, 0, limit);
    if (position != scrollBar.scrollBoxPosition()) {
        scrollBar.moveScrollBoxTo(position);
        // Passes on the position that was asked for, not the one the bar took: the altitude bar
        // ends at 89, but 90 has to reach the canvas as altitude 0.
        setView(&scrollBar, position);
    }
}

void MainWindow::zoom(double factor, CommandId item, CommandId oppositeItem) {
    // A true result is taken as the end of zooming in this direction. The opposite item is enabled
    // either way, since a step this way leaves room to go back.
    if (skyCanvas_.zoom(factor, 0.0)) {
        menuBar_.disableItem(item);
    }
    menuBar_.enableItem(oppositeItem);
}

void MainWindow::updateStatusLine() {
    const int altitude = zenithAltitude - altitudeScrollBar_.scrollBoxPosition();
    const int azimuth = azimuthScrollBar_.scrollBoxPosition();
    statusLine_.setText(loadString(StringId::statusAltitude) + std::to_string(altitude) +
                        loadString(StringId::statusAzimuth) + std::to_string(azimuth) +
                        loadString(StringId::statusLocalTime) + skyCanvas_.localTimeText());
}

void MainWindow::swapMenuItems(CommandId toEnable, CommandId toDisable) {
    menuBar_.enableItem(toEnable);
    menuBar_.disableItem(toDisable);
}

// `write` runs inside the `try`, so both save commands share one failure message, and the
// confirmation appears only after a write that threw nothing. Exceptions other than `IAccessError`
// pass to the caller.
void MainWindow::save(const std::function<void()>& write, StringId confirmation) {
    const IMessageBox box(this);
    try {
        write();
        box.show(loadString(confirmation), IMessageBox::Style::information);
    } catch (const IAccessError&) {
        box.showError(loadString(StringId::unableToWrite) + loadString(StringId::profileFile));
    }
}

void MainWindow::runLocationDialog() {
    LocationDialog(this, cityList_, location_).showModally();
    // The location's own changed flag serves as the dialog's result. It is cleared after use, or a
    // later dialog that changes nothing would apply the location again.
    if (location_->isChanged()) {
        applyLocation();
        location_->setChanged(false);
    }
}

void MainWindow::runDateTimeDialog() {
    IDate date;
    ITime time;
    bool daylightSaving = false;
    skyCanvas_.queryDateTime(date, time, daylightSaving);
    bool ok = false;
    DateTimeDialog(this, &date, &time, &daylightSaving, &ok).showModally();
    if (ok) {
        // Has to come before `applyDateTime`, which reads daylight saving from `location_`.
        location_->setDaylightSaving(daylightSaving ? 1 : 0);
        applyDateTime(date, time);
    }
}

// Can be defined here because it is private and `command` is its only user. `Dialog` needs a
// constructor that takes the owner, the preferences and the flag; while the flag stays false, the
// canvas is left as it is.
template <typename Dialog>
void MainWindow::runPreferencesDialog() {
    bool ok = false;
    Dialog(this, preferences_, &ok).showModally();
    if (ok) {
        skyCanvas_.applyPreferences(*preferences_);
    }
}

void MainWindow::applyLocation() {
    skyCanvas_.setLocation(location_->longitude(), location_->latitude(), location_->timeZone());
}

void MainWindow::applyDateTime(IDate date, ITime time) {
    skyCanvas_.setDateTime(date, time, location_->timeZone(), location_->longitude(),
                           location_->daylightSaving() != 0);
}
