/*
 * Checks LocationSettings by way of ORVN.INI in the current directory, first reading profiles that
 * are empty, broken or partly wrong, then writing one and reading it back. A bad entry costs only
 * its own value, not the good ones beside it.
 */
#include "sky/location_settings.h"

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "tests/support/environment.h"

namespace {

TEST(LocationSettings, FallsBackToTheDefaultPlaceValueByValue) {
    const struct {
        const char* profile;
        const char* latitudeText;
        double timeZone;
    } cases[] = {
        {"", "40:06", -7.0},
        {"no profile at all", "40:06", -7.0},
        {"[ORVN]\nTZ=\"+5:30\"\nDST=\"not an integer\"", "40:06", 5.5},
        {"[ORVN]\nLAT=\"95\"", "95", -7.0},
    };
    for (const auto& [profile, latitudeText, timeZone] : cases) {
        SCOPED_TRACE(profile);
        writeFile("ORVN.INI", profile);
        LocationSettings location;
        location.readProfile();
        EXPECT_EQ(location.cityName(), "Kelvo, Colorado          ");
        EXPECT_NEAR(location.longitude(), -105.166666667, 1e-9);
        EXPECT_NEAR(location.latitude(), 40.1, 1e-9);
        // Text and number can part: LAT="95" is kept as text, while the number falls back to 40.1.
        EXPECT_EQ(location.latitudeText(), latitudeText);
        EXPECT_EQ(location.timeZone(), timeZone);
        EXPECT_EQ(location.daylightSaving(), 0);
        EXPECT_TRUE(location.isChanged());
    }
}

TEST(LocationSettings, SavesOnlyWhatItsSettersAccepted) {
    LocationSettings location;
    location.setCityName("Somewhere  ");
    location.setCityIndex(4);
    location.setDaylightSaving(1);
    EXPECT_TRUE(location.setLongitude("180:00"));
    EXPECT_TRUE(location.setLatitude(" -0:30 "));
    EXPECT_TRUE(location.setTimeZone("12"));
    EXPECT_FALSE(location.setLongitude("12a"));
    EXPECT_FALSE(location.setLatitude("91"));
    EXPECT_FALSE(location.setTimeZone("12:30"));
    // The refused "12a" has left the earlier value in place.
    EXPECT_EQ(location.longitude(), 180.0);

    location.writeProfile();
    // Texts are written just as they were given, blanks included, and DST as the four bytes of an
    // integer, lowest first.
    EXPECT_EQ(readWholeFile("ORVN.INI"), R"([ORVN]
CITY="Somewhere  "
LONG="180:00"
LAT=" -0:30 "
TZ="12"
DST="\x01\x00\x00\x00"
)");

    LocationSettings restored;
    // The index is not in the file. Starting from 4 shows that the -1 below comes from
    // readProfile.
    restored.setCityIndex(4);
    restored.readProfile();
    EXPECT_EQ(restored.cityName(), "Somewhere  ");
    EXPECT_EQ(restored.longitude(), 180.0);
    EXPECT_EQ(restored.latitude(), -0.5);
    EXPECT_EQ(restored.daylightSaving(), 1);
    EXPECT_EQ(restored.cityIndex(), -1);
}

}  // namespace
