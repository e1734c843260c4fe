/*
 * Drives the location dialog with keys and mouse over a list of four cities and compares what it
 * leaves in the settings. The fixture writes the city file and loads the settings; a test then
 * passes a script to run(), which shows the dialog modally and returns once the script has closed
 * it. Checks on controls therefore belong inside the script, and checks on the final settings
 * after run(). The dialog can be confirmed in two ways, by city or by coordinates, and much of the
 * testing is about which of them Enter takes.
 */
#include "ui/dialogs/location_dialog.h"

#include <QApplication>
#include <QListWidget>

#include "tests/support/environment.h"
#include "tests/ui/dialogs/dialog_fixture.h"

namespace {

class LocationDialogTest : public DialogFixture {
protected:
    // Two lines share a name and differ in their coordinates, so a name alone can't tell them
    // apart and the index matters.
    LocationDialogTest() {
        writeFile("ORVN.CTY",
                  "Accra, Ghana                -0:13   5:33   0:00\n"
                  "Kelvo, Colorado           -105:00  40:00  -7:00\n"
                  "Kelvo, Colorado           -106:00  41:00  -7:00\n"
                  "Tokyo, Japan               139:45  35:39   9:00\n");
        location.readProfile();
        location.setDaylightSaving(1);
    }

    // The city list is built anew for each run, so a test can rewrite ORVN.CTY beforehand to
    // change what the dialog offers.
    void run(const std::function<void()>& script) {
        const CityList cities;
        inDialog(LocationDialog(&owner, &cities, &location), script);
    }

    static QListWidget* list() { return qobject_cast<QListWidget*>(control(ControlId::cityList)); }
    // The point is in viewport coordinates, so mouse events that use it must go to
    // list()->viewport(), not to the list.
    static QPoint lineAt(int row) { return list()->visualItemRect(list()->item(row)).center(); }
    static bool isDefault(ControlId button) { return control(button)->property("default").toBool(); }
    static std::string fields() {
        return textOf(ControlId::longitude) + "|" + textOf(ControlId::latitude) + "|" +
               textOf(ControlId::timeZone);
    }
    // The old text is deleted before typing, so an empty `text` leaves the field empty.
    static void retype(ControlId field, std::string_view text) {
        click(control(field));
        press({Qt::CTRL | Qt::Key_A, Qt::Key_Delete});
        type(text);
    }
    std::string stored() const {
        return location.cityName() + "|" + location.longitudeText() + "|" + location.latitudeText() + "|" +
               location.timeZoneText() + "|" + std::to_string(location.cityIndex());
    }

    LocationSettings location;
};

TEST_F(LocationDialogTest, OpensOnThePlaceAndLeavesItAloneWhenCancelled) {
    // Names are matched with their padding to 25 characters. With index -1 the padded name selects
    // its first match, row 1; index 3 wins over the name; the unpadded name matches nothing and
    // row 0 is selected.
    const struct {
        int index;
        const char* name;
        int selected;
    } cases[] = {{-1, "Kelvo, Colorado          ", 1},
                 {3, "Kelvo, Colorado          ", 3},
                 {-1, "Kelvo, Colorado", 0}};
    for (const auto& c : cases) {
        location.setCityIndex(c.index);
        location.setCityName(c.name);
        // Set to true so that the false expected below shows that even a cancelled dialog resets
        // the flag.
        location.setChanged(true);
        const std::string before = stored();
        run([&] {
            EXPECT_TRUE(list()->hasFocus());
            EXPECT_EQ(list()->currentRow(), c.selected);
            // These are the stored coordinates, not the -105:00 and 40:00 of the line selected in
            // the first case: opening the dialog doesn't copy the city into the fields.
            EXPECT_EQ(fields(), "-105:10|40:06|-7:00");
            press(Qt::Key_Down);
            // Closing the window counts as cancelling, even after Down has moved the selection.
            QApplication::activeModalWidget()->close();
        });
        EXPECT_EQ(stored(), before);
        EXPECT_FALSE(location.isChanged());
    }
}

TEST_F(LocationDialogTest, TheDefaultButtonFollowsWhatWasTouchedLast) {
    run([] {
        EXPECT_TRUE(isDefault(ControlId::okCity));
        press(Qt::Key_Home);
        EXPECT_EQ(fields(), "-0:13|5:33|0:00");
        EXPECT_TRUE(isDefault(ControlId::okCity));
        retype(ControlId::timeZone, "1");
        EXPECT_TRUE(isDefault(ControlId::okCoordinates));
        EXPECT_FALSE(isDefault(ControlId::okCity));
        // The row doesn't change here, yet the click must still restore the city's time zone over
        // the typed 1 and make OK City the default again.
        click(list()->viewport(), lineAt(0));  // the line that is selected already
        EXPECT_EQ(fields(), "-0:13|5:33|0:00");
        EXPECT_TRUE(isDefault(ControlId::okCity));
        retype(ControlId::latitude, " -90:00");
        press(Qt::Key_Return);
    });
    // Confirming by coordinates empties the city name but keeps index 0. The typed text is stored
    // with its leading space, while the number read from it is -90.0, the lowest latitude allowed.
    EXPECT_EQ(stored(), "|-0:13| -90:00|0:00|0");
    EXPECT_EQ(std::tuple(location.latitude(), location.daylightSaving(), location.isChanged()),
              std::tuple(-90.0, 1, true));
}

TEST_F(LocationDialogTest, EnterOrADoubleClickOnALineTakesThatCity) {
    run([] { doubleClick(list()->viewport(), lineAt(3)); });
    EXPECT_EQ(stored(), "Tokyo, Japan             |139:45|35:39|9:00|3");

    // The 1 is typed wherever Tab leads. Back on the list, Return takes the city with its own
    // values, so the typing leaves no trace in the result.
    run([] { press({Qt::Key_Home, Qt::Key_Tab, Qt::Key_1, Qt::SHIFT | Qt::Key_Backtab, Qt::Key_Return}); });
    EXPECT_EQ(stored(), "Accra, Ghana             |-0:13|5:33|0:00|0");
}

TEST_F(LocationDialogTest, ALineStaysSelectedAndTheRightButtonTakesNone) {
    // Row 3 is the last line, so 30 pixels below its centre is empty space. The drags cover
    // leaving the line and starting outside it.
    const std::function<void()> attempts[] = {
        [] { click(list()->viewport(), lineAt(3), Qt::ControlModifier); },
        [] { press(Qt::CTRL | Qt::Key_Space); },
        [] { click(list()->viewport(), lineAt(3) + QPoint(0, 30)); },  // below the last line
        [] { drag(list()->viewport(), lineAt(3), lineAt(3) + QPoint(0, 30)); },
        [] { drag(list()->viewport(), lineAt(3) + QPoint(0, 30), lineAt(3) + QPoint(9, 35)); },
        [] { doubleClick(list()->viewport(), lineAt(3), Qt::RightButton); },
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(&attempt - attempts);
        location.setChanged(false);
        run([&] {
            press(Qt::Key_End);
            attempt();
            EXPECT_TRUE(list()->item(3)->isSelected());
            // A dialog confirmed by the attempt would have set the flag, which was cleared before
            // the run.
            EXPECT_FALSE(location.isChanged());
            press(Qt::Key_Escape);
        });
    }
}

TEST_F(LocationDialogTest, TheArrowKeysGoRoundTheEnabledButtons) {
    writeFile("ORVN.CTY", "");  // which disables OK City
    run([] {
        // The focus starts on Cancel. Right and Down go forward, Left and Up go back, and the
        // disabled OK City is never reached. Tab leaves the group of buttons for the longitude
        // field.
        const std::pair<Qt::Key, IResourceId> steps[] = {
            {Qt::Key_Right, ControlId::locationHelp}, {Qt::Key_Down, ControlId::okCoordinates},
            {Qt::Key_Left, ControlId::locationHelp},  {Qt::Key_Up, DialogCommand::cancel},
            {Qt::Key_Tab, ControlId::longitude},
        };
        control(DialogCommand::cancel)->setFocus();
        for (const auto& [key, reached] : steps) {
            press(key);
            EXPECT_TRUE(control(reached)->hasFocus()) << reached.value();
        }
        press(Qt::Key_Escape);
    });
}

TEST_F(LocationDialogTest, ReportsTheFirstBadCoordinateAndStaysOpen) {
    const std::string before = stored();
    const auto complaint = [] { return messageFrom([] { click(control(ControlId::okCoordinates)); }); };
    run([&] {
        // All three fields are bad at once, and the message names them in the order Long, Lat, TZ
        // as they are put right. 90:01 is one minute too far, while -180:00 is a limit that
        // passes.
        retype(ControlId::longitude, "");
        retype(ControlId::latitude, "90:01");
        retype(ControlId::timeZone, "x");
        EXPECT_EQ(complaint(), R"(O r v a n e - Location: "Long" must be between -180:00 and 180:00)");
        retype(ControlId::longitude, "-180:00");
        EXPECT_EQ(complaint(), R"(O r v a n e - Location: "Lat" must be between -90:00 and 90:00)");
        retype(ControlId::latitude, "0");
        EXPECT_EQ(complaint(), R"(O r v a n e - Location: "TZ" must be between -12:00 and 12:00)");

        // With no line selected, OK City must do nothing: the dialog is still open for the click
        // on Cancel.
        list()->clearSelection();
        click(control(ControlId::okCity));
        click(control(DialogCommand::cancel));
    });
    EXPECT_EQ(stored(), before);
}

TEST_F(LocationDialogTest, WithoutCitiesOffersOnlyCoordinates) {
    writeFile("ORVN.CTY", "");
    run([] {
        EXPECT_EQ(list()->item(0)->text(), "City information unavailable.");
        EXPECT_FALSE(list()->isEnabled() || control(ControlId::okCity)->isEnabled());
        EXPECT_TRUE(control(ControlId::longitude)->hasFocus());
        // Return confirms the coordinates as they stand, which leaves an empty city name and index
        // -1.
        press(Qt::Key_Return);
    });
    EXPECT_EQ(stored(), "|-105:10|40:06|-7:00|-1");
}

}  // namespace
