/*
 * Gives damaged copies of the database, the city list, the profile and the help file to the code
 * that reads them, then uses whatever was accepted by drawing, opening dialogs or asking for help.
 * damagedCopies makes the copies. A database is handed over as bytes, while the others are written
 * to a file that is read afresh in each round. Where a copy may be refused, one kind of exception
 * is expected and another would fail the test. Counts at the end of the database and help tests
 * keep them from passing with hardly anything accepted.
 */
#include <random>
#include <span>

#include <QApplication>

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "platform/windows/help_window.h"
#include "tests/support/picture.h"
#include "tests/support/sky_fixture.h"
#include "tests/support/user.h"
#include "tools/database_image.h"
#include "ui/dialogs/location_dialog.h"
#include "ui/dialogs/star_parameters_dialog.h"
#include "ui/main_window.h"

// Most of what these tests are after is found by the sanitizers, or is a crash or a hang.

namespace {

/// Always the same copies of `original`: some cut short, the others with up to `mostChanges` bytes changed to
/// one of `alphabet`, or to any if that is empty.
std::vector<std::string> damagedCopies(const std::string& original, std::size_t mostChanges,
                                       std::string_view alphabet = {}) {
    // The standard fixes the numbers this generator yields, and they are reduced with % because
    // the results of the library's distributions may differ between implementations.
    std::mt19937 random(20'260'101);
    std::vector<std::string> copies(50, original);
    for (std::string& copy : std::span(copies).first(10)) {
        // The new length is between 0 and one less than the old, so a copy can be empty.
        // `original` itself must not be, as that would divide by zero.
        copy.resize(random() % copy.size());
    }
    for (std::string& copy : std::span(copies).subspan(10)) {
        // At least one byte is written, but the same place can be hit twice, or get the value it
        // had, so a copy may differ in fewer places.
        for (std::size_t changes = 1 + random() % mostChanges; changes > 0; --changes) {
            const char byte =
                alphabet.empty() ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
            copy[random() % copy.size()] = byte;
        }
    }
    return copies;
}

/// A little of each section of the real one, so that damage hits all three and their headers.
std::string smallDatabase() {
    const StarCatalog real(builtDatabase());
    std::vector<ConstellationLinePoint> lines(real.constellationLines(), real.constellationLines() + 40);
    // The first 40 points are cut out of a longer list, so the piece needs an end of its own.
    lines.push_back({ConstellationLinePoint::endMarker, 0.0});
    return databaseImage({real.stars(), 40}, lines, {real.deepSkyObjects(), 20});
}

void cancel() {
    press(Qt::Key_Escape);
}

TEST(DamagedInput, ADatabaseIsRefusedOrDrawn) {
    int drawn = 0;
    int refused = 0;
    for (const std::string& bytes : damagedCopies(smallDatabase(), 150)) {
        try {
            SkyFixture sky(bytes);
            switchEverythingOn(sky.preferences);
            sky.start();
            // A copy that loads but gives no frame counts as neither drawn nor refused.
            drawn += sky.canvas.drawFrame() ? 1 : 0;
        } catch (const CorruptDatabase&) {
            ++refused;
        }
    }
    EXPECT_GT(drawn, 10);
    EXPECT_GT(refused, 10);
}

TEST(DamagedInput, WhateverCityIsListedCanBeChosen) {
    SkyFixture sky(smallDatabase());
    sky.start();
    for (const std::string& bytes : damagedCopies(readWholeFile(binDirectory() / "ORVN.CTY"), 300)) {
        writeFile("ORVN.CTY", bytes);
        // Made after the file is written, and anew for each copy, so that it reads the damaged
        // list.
        const CityList cities;
        LocationSettings location;
        location.readProfile();
        inDialog(LocationDialog(&sky.frame, &cities, &location), [] {
            press({Qt::Key_End, Qt::Key_Return});
        });
        EXPECT_TRUE(location.isChanged());
        sky.canvas.setLocation(location.longitude(), location.latitude(), location.timeZone());
        sky.canvas.drawFrame();
    }
}

TEST(DamagedInput, AProfileGivesUsableSettingsAndIsNotLost) {
    linkDataFiles();
    const StarCatalog catalog(smallDatabase());
    const CityList cities;
    {
        // Both the location and the preferences are written first, with the switches on and a
        // window position set, so that the damage has many entries to hit.
        LocationSettings location;
        location.readProfile();
        location.writeProfile();
        Preferences preferences;
        switchEverythingOn(preferences);
        preferences.setWindowRect({10, 10, 400, 300});
        preferences.writeProfile();
    }
    const std::string intact = readWholeFile("ORVN.INI");
    std::vector<std::string> copies = damagedCopies(intact, 3);
    // Hexadecimal digits mostly leave a profile, but one with wild values.
    for (const std::string& copy : damagedCopies(intact, 3, "1478F")) {
        // Doubles the number of copies to 100: 50 with arbitrary bytes and 50 with digits.
        copies.push_back(copy);
    }

    for (const std::string& bytes : copies) {
        writeFile("ORVN.INI", bytes);
        LocationSettings location;
        location.readProfile();
        Preferences preferences;
        preferences.readProfile();
        MainWindow window("", WindowId::main, &cities, &catalog, &location, &preferences);
        window.show();
        EXPECT_TRUE(window.skyCanvas().drawFrame());
        bool changed = false;
        inDialog(StarParametersDialog(&window, &preferences, &changed), cancel);
        try {
            location.writeProfile();
        } catch (const IAccessError&) {
            // A profile that cannot be written must be left byte for byte as it was.
            EXPECT_EQ(readWholeFile("ORVN.INI"), bytes);
        }
    }
}

TEST(DamagedInput, AHelpFileIsRefusedOrShown) {
    IFrameWindow frame("", WindowId::main);
    int shown = 0;
    for (const std::string& bytes : damagedCopies(readWholeFile(binDirectory() / "ORVN.HLP"), 100)) {
        writeFile("ORVN.HLP", bytes);
        IHelpWindow help(WindowId::main, &frame);
        try {
            help.addLibraries("ORVN.HLP");
        } catch (const IAccessError&) {
            continue;
        }
        frame.requestHelp();
        frame.requestHelp(SystemCommand::close);
        // Lets events still waiting be handled while the help window and its frame exist.
        QApplication::processEvents();
        ++shown;
    }
    EXPECT_GT(shown, 10);
}

TEST(DamagedInput, AWindowOnePelHighIsDrawn) {
    SkyFixture sky(builtDatabase(), {800, 1});
    switchEverythingOn(sky.preferences);
    sky.canvas.setViewAltitude(0);
    sky.start();
    // The view is level, so the only row of the window lies on the horizon, and more than half of
    // its 800 pels must be brown.
    EXPECT_TRUE(waitUntil([&] { return Picture(sky.canvas).count(Color::brown) > 400; }));
}

}  // namespace
