/*
 * Checks the built data files themselves, linked into the current directory and loaded through
 * StarCatalog and CityList. Counts are compared exactly, while a few well-known objects are looked
 * up by position, brightness or text, so that wrong units, order or record layout show up.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gmock/gmock.h>

#include "sky/angles.h"
#include "sky/city_list.h"
#include "sky/star_catalog.h"
#include "tests/support/environment.h"

namespace {

template <typename Record>
bool liesAt(const Record& record, double hours, double degrees) {
    // The same 0.03 degrees serves both coordinates; in right ascension that is 0.002 hours, so
    // 6.7525 accepts about 6.7505 to 6.7545.
    const double tolerance = degreesToRadians(0.03);
    return std::abs(record.rightAscension - hoursToRadians(hours)) < tolerance &&
           std::abs(record.declination - degreesToRadians(degrees)) < tolerance;
}

TEST(BuiltData, TheDatabaseHoldsTheRealSky) {
    linkDataFiles();
    const StarCatalog catalog;

    const std::span stars(catalog.stars(), catalog.starCount());
    ASSERT_EQ(stars.size(), 15544);
    EXPECT_TRUE(std::is_sorted(stars.begin(), stars.end(),
                               [](auto& a, auto& b) { return a.magnitude < b.magnitude; }));
    // Magnitudes are in hundredths: the faintest star is of 7.00, and Sirius of about -1.46.
    EXPECT_EQ(stars.back().magnitude, 700);
    EXPECT_TRUE(liesAt(stars.front(), 6.7525, -16.716)) << "Sirius";
    EXPECT_NEAR(stars.front().magnitude, -146, 3);
    const auto polaris =
        std::find_if(stars.begin(), stars.end(), [](auto& star) { return liesAt(star, 2.5303, 89.264); });
    ASSERT_NE(polaris, stars.end());
    EXPECT_NEAR(polaris->magnitude, 198, 3);

    ASSERT_EQ(catalog.deepSkyCount(), 110);
    // Messier numbers start at 1 and the index at 0, so M31 is at 30.
    const DeepSkyRecord& andromeda = catalog.deepSkyObjects()[30];
    EXPECT_EQ(std::string(andromeda.name.data(), 8), "M31     ");
    EXPECT_TRUE(liesAt(andromeda, 0.7123, 41.269));

    int vertices = 0;
    // A right ascension of -2.0 ends the list; other negative values are stepped over without
    // counting as vertices.
    for (const auto* point = catalog.constellationLines(); point->rightAscension != -2.0; ++point) {
        vertices += point->rightAscension >= 0.0 ? 1 : 0;
    }
    EXPECT_EQ(vertices, 893);
}

TEST(BuiltData, AllHundredCitiesAreValidAndInOrder) {
    linkDataFiles();
    const CityList cities;
    std::vector<IString> lines;
    for (CityList::Cursor cursor(cities); cursor.isValid(); cursor.setToNext()) {
        lines.push_back(cities.elementAt(cursor));
    }
    EXPECT_EQ(lines.size(), 100);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_THAT(lines, testing::IsSupersetOf({"Kelvo, Colorado           -105:10  40:06  -7:00",
                                              "Tokyo, Japan               139:45  35:39   9:00"}));
}

}  // namespace
