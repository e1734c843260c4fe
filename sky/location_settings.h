#pragma once

#include <cstdint>

#include "platform/base/root.h"
#include "platform/base/string.h"

/// The observing place. Each coordinate is kept both as the text that was entered and as a number.
class LocationSettings : public IVBase {
public:
    static constexpr int noCity = -1;

    /// What is absent or unreadable is taken from the default place. A stored coordinate that doesn't parse
    /// keeps its text, and has the default place's number.
    void readProfile();
    /// Raises `IAccessError`.
    void writeProfile() const;

    /// Each takes a sexagesimal text. One that is malformed or out of range changes nothing and gives false.
    bool setLongitude(const IString& text);
    bool setLatitude(const IString& text);
    bool setTimeZone(const IString& text);

    void setCityName(const IString& name) { cityName_ = name; }
    void setCityIndex(int index) { cityIndex_ = index; }
    void setDaylightSaving(std::int32_t flag) { daylightSaving_ = flag; }
    void setChanged(bool changed) { changed_ = changed; }

    /// The name field of a city line with its padding, or empty for a place given by coordinates.
    IString cityName() const { return cityName_; }
    IString longitudeText() const { return longitudeText_; }
    IString latitudeText() const { return latitudeText_; }
    IString timeZoneText() const { return timeZoneText_; }
    /// Degrees east.
    double longitude() const { return longitude_; }
    /// Degrees north.
    double latitude() const { return latitude_; }
    /// Hours east of UTC.
    double timeZone() const { return timeZone_; }
    /// The chosen line of the city list, or `noCity` if none is known.
    int cityIndex() const { return cityIndex_; }
    /// Not zero while daylight saving time is in force.
    std::int32_t daylightSaving() const { return daylightSaving_; }
    /// Whether the place has changed since it was last applied to the sky.
    bool isChanged() const { return changed_; }

private:
    IString cityName_;
    IString longitudeText_;
    IString latitudeText_;
    IString timeZoneText_;
    double longitude_ = 0.0;
    double latitude_ = 0.0;
    double timeZone_ = 0.0;
    int cityIndex_ = noCity;
    std::int32_t daylightSaving_ = 0;
    bool changed_ = false;
};
