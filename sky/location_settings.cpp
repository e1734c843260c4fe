/*
 * Keeps the observing place and moves it to and from the profile. The three coordinate setters
 * share one helper that parses a text against its limit and stores text and number together.
 * Reading first sets the default place, then lays the profile's entries over it, and ends by
 * marking the place as changed.
 */
#include "sky/location_settings.h"

#include "sky/program_profile.h"
#include "sky/sexagesimal.h"

namespace {

constexpr const char* defaultCity = "Kelvo, Colorado          ";
constexpr const char* defaultLongitude = "-105:10";
constexpr const char* defaultLatitude = "40:06";
constexpr const char* defaultTimeZone = "-7:00";

// Both outputs are written after the parse has succeeded, so a rejected text leaves the old pair
// intact. "-105:10" is stored as that text and as about -105.1667.
bool setCoordinate(const IString& newText, int limit, IString& text, double& number) {
    double value = 0.0;
    if (parseSexagesimal(newText, value, -limit, limit) != ParseResult::ok) {
        return false;
    }
    text = newText;
    number = value;
    return true;
}

}  // namespace

void LocationSettings::readProfile() {
    // These calls must come first: they supply the numbers that remain if a stored text below
    // fails to parse.
    setLongitude(defaultLongitude);
    setLatitude(defaultLatitude);
    setTimeZone(defaultTimeZone);

    const ProfileReader profile;
    cityName_ = profile.text(StringId::cityKey).value_or(defaultCity);
    // The text is assigned before it is parsed, which is why a malformed entry still shows up as
    // it was stored.
    longitudeText_ = profile.text(StringId::longitudeKey).value_or(defaultLongitude);
    setLongitude(longitudeText_);
    latitudeText_ = profile.text(StringId::latitudeKey).value_or(defaultLatitude);
    setLatitude(latitudeText_);
    timeZoneText_ = profile.text(StringId::timeZoneKey).value_or(defaultTimeZone);
    setTimeZone(timeZoneText_);
    daylightSaving_ = profile.integer(StringId::daylightSavingKey).value_or(0);
    // The profile holds the city's name but not its position in the list.
    cityIndex_ = noCity;
    changed_ = true;
}

void LocationSettings::writeProfile() const {
    ProfileWriter profile;
    profile.write(StringId::cityKey, cityName_);
    profile.write(StringId::longitudeKey, longitudeText_);
    profile.write(StringId::latitudeKey, latitudeText_);
    profile.write(StringId::timeZoneKey, timeZoneText_);
    profile.write(StringId::daylightSavingKey, daylightSaving_);
    profile.commit();
}

bool LocationSettings::setLongitude(const IString& text) {
    return setCoordinate(text, longitudeLimit, longitudeText_, longitude_);
}

bool LocationSettings::setLatitude(const IString& text) {
    return setCoordinate(text, latitudeLimit, latitudeText_, latitude_);
}

bool LocationSettings::setTimeZone(const IString& text) {
    return setCoordinate(text, timeZoneLimit, timeZoneText_, timeZone_);
}
