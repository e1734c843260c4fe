/*
 * Checks how preferences travel to and from ORVN.INI, down to the exact bytes. Values reach the
 * disk through a profile writer or writeProfile() and are read back by a fresh object, so nothing
 * held in memory can hide a value that wasn't saved. Integers appear as four bytes with the lowest
 * first, and some of them pack two numbers or a set of switches into one.
 */
#include "ui/preferences.h"

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "sky/program_profile.h"
#include "tests/support/environment.h"

namespace {

// Commits at once, so the value is in the file before a test's Preferences object reads it.
void store(StringId key, std::int32_t value) {
    ProfileWriter profile;
    profile.write(key, value);
    profile.commit();
}

TEST(Preferences, TakeTheirDefaultsAndAreSavedUnderTheirKeys) {
    // A value that can't be read counts as absent: GRID comes out below with its default, 0x10.
    writeFile("ORVN.INI", "[ORVN]\nGRID=\"unreadable\"\n");
    Preferences preferences;
    preferences.readProfile();
    IRectangle rectangle;
    EXPECT_FALSE(preferences.windowRect(rectangle));

    IFont& font = preferences.font();
    font.name = "Шрифт with a name of far more than thirty-one characters";
    font.pointSize = 10;
    font.bold = font.underscore = font.outline = true;
    preferences.setWindowRect({-1, 2, 3, 4});
    preferences.setTimeSpeed(60);
    // With the old file gone, the text compared below consists of what writeProfile() wrote and
    // nothing else.
    std::filesystem::remove("ORVN.INI");
    preferences.writeProfile();
    // UPDTPER is 0x7530, or 30000, and LIMMAG is 0x258, or 600. STARSZ has the dimmest size 1 in
    // its low half and the brightest 7 in its high half; DFONTAT has the attribute bits 0x15 below
    // and the point size 10 above.
    EXPECT_EQ(readWholeFile("ORVN.INI"), R"([ORVN]
CONST="\x01\x00\x00\x00"
GRID="\x10\x00\x00\x00"
NSKY="\x00\x00\x00\x00"
ORVN="\x00\x00\x00\x00"
UPDTPER="\x30\x75\x00\x00"
LIMMAG="\x58\x02\x00\x00"
STARSZ="\x01\x00\x07\x00"
DFONTNM="\xD0\xA8\xD1\x80\xD0\xB8\xD1\x84\xD1\x82 with a name of far more than thirty-one characters"
DFONTAT="\x15\x00\x0A\x00"
WINLT="\xFF\xFF\xFF\xFF"
WINBT="\x02\x00\x00\x00"
WINWD="\x03\x00\x00\x00"
WINHT="\x04\x00\x00\x00"
)");

    Preferences restored;
    restored.readProfile();
    EXPECT_EQ(restored.font(), font);
    // The speed was set to 60 but has no key in the file, so a new object starts at 1.
    EXPECT_EQ(restored.timeSpeed(), 1);
    EXPECT_TRUE(restored.windowRect(rectangle));
    EXPECT_EQ(rectangle, (IRectangle{-1, 2, 3, 4}));
}

TEST(Preferences, KeepAStoredValueOnlyIfItIsInRange) {
    using enum StringId;
    // Star sizes have the brightest in the high half: 4 and 4 are kept, but 3 with 4, a size of 8
    // and a size of 0 bring back the default pair. Font attributes are repaired instead: unknown
    // bits are dropped, so -1 keeps 0x1F, and a point size of -1 or 0 becomes 1.
    const struct {
        StringId key;
        std::int32_t stored;
        std::int32_t kept;
    } cases[] = {
        {updatePeriodKey, 999, 30000},    {updatePeriodKey, 5000, 5000},
        {updatePeriodKey, 120001, 30000}, {limitingMagnitudeKey, 199, 600},
        {limitingMagnitudeKey, 655, 655}, {limitingMagnitudeKey, 701, 600},
        {starSizesKey, 0x40004, 0x40004}, {starSizesKey, 0x30004, 0x70001},
        {starSizesKey, 0x80001, 0x70001}, {starSizesKey, 0x70000, 0x70001},
        {fontAttributesKey, -1, 0x1001F}, {fontAttributesKey, 0x00002, 0x10002},
    };
    for (const auto& [key, stored, kept] : cases) {
        store(key, stored);
        Preferences preferences;
        preferences.readProfile();
        preferences.writeProfile();
        EXPECT_EQ(ProfileReader().integer(key), kept) << stored;
    }
}

TEST(Preferences, ASwitchTouchesOnlyItsOwnBitButThePlanetsGoOffForSure) {
    store(StringId::constellationsKey, 0x9);
    // A planets value of 2 counts as on. Clearing just the lowest bit would leave it at 2, so
    // switching off has to store 0.
    store(StringId::planetsKey, 2);
    Preferences preferences;
    preferences.readProfile();
    EXPECT_TRUE(preferences.planets());

    preferences.setConstellationLines(false);
    preferences.setFullConstellationNames(true);
    preferences.setCelestialGrid(true);
    preferences.setDeepSkyNames(true);
    preferences.setPlanets(false);
    preferences.writeProfile();

    const ProfileReader profile;
    // 0x9 loses bit 0x1 for the lines and gains 0x4 for full names, giving 0xC; bit 0x8 is
    // untouched. Likewise the grid adds 0x1 to its default 0x10.
    EXPECT_EQ(profile.integer(StringId::constellationsKey), 0xC);
    EXPECT_EQ(profile.integer(StringId::gridKey), 0x11);
    EXPECT_EQ(profile.integer(StringId::deepSkyKey), 0x2);
    EXPECT_EQ(profile.integer(StringId::planetsKey), 0);
}

}  // namespace
