#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/handler.h"
#include "sky/city_list.h"
#include "sky/location_settings.h"

class LocationCommandHandler : public ICommandHandler {
    bool command(ICommandEvent& event) override;
};

class CityListSelectHandler : public ISelectHandler {
    bool itemEntered(IControlEvent& event) override;
    bool itemSelected(IControlEvent& event) override;
};

class CoordinateEditHandler : public IEditHandler {
    bool edited(IControlEvent& event) override;
};

/// Chooses the observing place, from the city list or by its coordinates. The default button follows
/// whichever of the two the user touched last.
class LocationDialog : public IFrameWindow {
public:
    /// After the run, the changed flag of `location` tells whether it holds a new place.
    LocationDialog(IWindow* owner, const CityList* cityList, LocationSettings* location);

private:
    friend LocationCommandHandler;
    friend CityListSelectHandler;
    friend CoordinateEditHandler;

    /// As sexagesimal texts.
    struct Coordinates {
        IString longitude;
        IString latitude;
        IString timeZone;
    };

    void showCities();
    void showThatThereAreNoCities();
    void showCoordinates(const Coordinates& coordinates);

    int selectedCityIndex() const { return cityListBox_.selection(); }
    IString selectedCityLine() const { return cityListBox_.itemText(selectedCityIndex()); }
    Coordinates selectedCityCoordinates() const;
    void setLocationChanged(bool changed) { location_->setChanged(changed); }

    void acceptCity();
    void acceptCoordinates();
    void accept(const IString& name, const Coordinates& coordinates);

    LocationCommandHandler commandHandler_;
    CityListSelectHandler selectHandler_;
    CoordinateEditHandler editHandler_;
    const CityList* cityList_;
    LocationSettings* location_;
    IPushButton okCityButton_;
    IPushButton okCoordinatesButton_;
    IEntryField longitudeField_;
    IEntryField latitudeField_;
    IEntryField timeZoneField_;
    IListBox cityListBox_;
};
