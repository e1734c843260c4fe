/*
 * Lets the user pick a city or type coordinates, and puts the accepted place into the caller's
 * settings. Selecting a city copies its coordinates into the entry fields. Each OK button has its
 * own accepting method, and both end in `accept`, which writes the settings, sets their changed
 * flag and closes the dialog. Cancel clears that flag and leaves the place alone.
 */
#include "ui/dialogs/location_dialog.h"

#include <algorithm>

#include "platform/windows/message_box.h"
#include "sky/city_entry.h"
#include "ui/dialogs/dialog_title.h"

LocationDialog::LocationDialog(IWindow* owner, const CityList* cityList, LocationSettings* location)
    : IFrameWindow(WindowId::location, owner),
      cityList_(cityList),
      location_(location),
      okCityButton_(ControlId::okCity, this),
      okCoordinatesButton_(ControlId::okCoordinates, this),
      longitudeField_(ControlId::longitude, this),
      latitudeField_(ControlId::latitude, this),
      timeZoneField_(ControlId::timeZone, this),
      cityListBox_(ControlId::cityList, this) {
    setDialogTitle(this, StringId::locationTitle);
    if (cityList->count() > 0) {
        showCities();
    } else {
        showThatThereAreNoCities();
    }
    // Shows the place's own coordinates, even if `showCities` has just selected a city with
    // others; the select handler is not yet attached to replace them.
    showCoordinates({location->longitudeText(), location->latitudeText(), location->timeZoneText()});

    // Last, so that none of the above is taken for the user's doing.
    commandHandler_.handleEventsFor(this);
    selectHandler_.handleEventsFor(this);
    editHandler_.handleEventsFor(this);
}

/// Selects the line that was chosen before; failing that, the first with the place's name; or else the first.
void LocationDialog::showCities() {
    // A negative index means that no line is remembered, and lets the loop look for the name. The
    // first match makes it positive or zero, which ends the comparing but not the filling.
    int chosen = location_->cityIndex();
    // Keeps the list from being redrawn for each line added.
    cityListBox_.disableUpdate();
    CityList::Cursor cursor(*cityList_);
    cursor.setToFirst();
    for (int index = 0; cursor.isValid(); cursor.setToNext(), ++index) {
        const IString line = cityList_->elementAt(cursor);
        cityListBox_.addAsLast(line);
        if (chosen < 0 && CityEntry(line).name() == location_->cityName()) {
            chosen = index;
        }
    }
    cityListBox_.enableUpdate();
    cityListBox_.select(std::max(chosen, 0));
    okCityButton_.enableDefault();
}

// Leaves typed coordinates as the only way to set a place. The list box holds just a message, so
// it is disabled along with its OK button.
void LocationDialog::showThatThereAreNoCities() {
    longitudeField_.setFocus();
    okCoordinatesButton_.enableDefault();
    okCityButton_.disable();
    cityListBox_.addAsLast(loadString(StringId::noCityInformation));
    cityListBox_.disable();
}

void LocationDialog::showCoordinates(const Coordinates& coordinates) {
    longitudeField_.setText(coordinates.longitude);
    latitudeField_.setText(coordinates.latitude);
    timeZoneField_.setText(coordinates.timeZone);
}

LocationDialog::Coordinates LocationDialog::selectedCityCoordinates() const {
    const CityEntry city(selectedCityLine());
    return {stripped(city.longitudeText()), stripped(city.latitudeText()), stripped(city.timeZoneText())};
}

void LocationDialog::acceptCity() {
    // With no line selected there is nothing to read, and the dialog stays open.
    if (selectedCityIndex() != IListBox::noSelection) {
        accept(CityEntry(selectedCityLine()).name(), selectedCityCoordinates());
    }
}

/// The texts are tried on a scratch place, so that the real one changes only if all three are valid.
void LocationDialog::acceptCoordinates() {
    LocationSettings scratch;
    const IMessageBox box(this);
    // The first text that is refused gets its message, and the dialog stays open for a correction.
    if (!scratch.setLongitude(longitudeField_.text())) {
        box.showError(loadString(StringId::badLongitude));
    } else if (!scratch.setLatitude(latitudeField_.text())) {
        box.showError(loadString(StringId::badLatitude));
    } else if (!scratch.setTimeZone(timeZoneField_.text())) {
        box.showError(loadString(StringId::badTimeZone));
    } else {
        // Typed coordinates belong to no city, so the name is emptied. The texts come from the
        // scratch place, not straight from the fields.
        accept({}, {scratch.longitudeText(), scratch.latitudeText(), scratch.timeZoneText()});
    }
}

void LocationDialog::accept(const IString& name, const Coordinates& coordinates) {
    location_->setCityName(name);
    // Stored for typed coordinates as well, so the list's selection is remembered even when the
    // place did not come from it.
    location_->setCityIndex(selectedCityIndex());
    location_->setLongitude(coordinates.longitude);
    location_->setLatitude(coordinates.latitude);
    location_->setTimeZone(coordinates.timeZone);
    setLocationChanged(true);
    close();
}

bool LocationCommandHandler::command(ICommandEvent& event) {
    auto& dialog = event.windowAs<LocationDialog>();
    if (event.commandId() == ControlId::okCity) {
        dialog.acceptCity();
    } else if (event.commandId() == ControlId::okCoordinates) {
        dialog.acceptCoordinates();
    } else if (event.commandId() == DialogCommand::cancel) {
        dialog.setLocationChanged(false);
        dialog.close();
    } else {
        return false;
    }
    return true;
}

bool CityListSelectHandler::itemEntered(IControlEvent& event) {
    // Goes through the button, so that entering a line takes the same path as pressing OK for the
    // city.
    event.windowAs<LocationDialog>().okCityButton_.click();
    return true;
}

bool CityListSelectHandler::itemSelected(IControlEvent& event) {
    auto& dialog = event.windowAs<LocationDialog>();
    // Filling the fields would otherwise count as editing and make the coordinates' OK button the
    // default. The handler must be enabled again afterwards, or later typing would go unnoticed.
    dialog.editHandler_.disable();
    dialog.showCoordinates(dialog.selectedCityCoordinates());
    dialog.editHandler_.enable();
    dialog.okCityButton_.enableDefault();
    return true;
}

bool CoordinateEditHandler::edited(IControlEvent& event) {
    // From the first edit on, Enter accepts the typed coordinates instead of the selected city.
    event.windowAs<LocationDialog>().okCoordinatesButton_.enableDefault();
    return true;
}
