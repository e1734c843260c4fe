/*
 * Drives the dialogs for time rates, star parameters and object switches, and checks both the
 * preferences and the result flag they leave. Each dialog receives pointers to the preferences and
 * to a bool; the flag is true after a confirmed change and false after a cancel or a confirmation
 * that changed nothing. The preferences live as long as the test, so a later dialog in the same
 * test starts from what an earlier one stored.
 */
#include <QSlider>

#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/dialogs/select_objects_dialog.h"
#include "ui/dialogs/star_parameters_dialog.h"
#include "ui/dialogs/time_rates_dialog.h"

namespace {

class PreferencesDialogs : public DialogFixture {
protected:
    /// Gives the dialog's result flag.
    template <typename Dialog>
    bool run(const std::function<void()>& script) {
        // Starts as false, so a dialog that doesn't write the flag counts as unchanged.
        bool result = false;
        inDialog(Dialog(&owner, &preferences, &result), script);
        return result;
    }

    template <typename Dialog>
    bool runWithKeys(std::initializer_list<QKeyCombination> keys) {
        // Capturing the list copies a view, not the keys. The array behind it lasts until the end
        // of the caller's full expression, by which time the dialog is closed.
        return run<Dialog>([keys] { press(keys); });
    }

    auto rates() const { return std::pair(preferences.updatePeriod(), preferences.timeSpeed()); }
    auto stars() const {
        return std::tuple(preferences.limitingMagnitude(), preferences.brightestSize(),
                          preferences.dimmestSize());
    }

    Preferences preferences;
};

TEST_F(PreferencesDialogs, RatesAreStoredOnlyWhenChangedAndConfirmed) {
    EXPECT_FALSE(runWithKeys<TimeRatesDialog>({Qt::Key_Return}));
    EXPECT_FALSE(runWithKeys<TimeRatesDialog>({Qt::Key_Up, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Escape}));
    EXPECT_EQ(rates(), std::pair(30000, 1));

    EXPECT_TRUE(run<TimeRatesDialog>([] {
        EXPECT_EQ(textOf(ControlId::updatePeriod), "30 seconds");
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 3);
        EXPECT_EQ(textOf(ControlId::timeSpeed), "-60X (1 min -> -1 hour)");
        press(Qt::Key_Return);
    }));
    EXPECT_EQ(rates(), std::pair(30000, -60));

    // The dialog can't show 5000, so confirming without touching anything still counts as a change
    // and stores 1000.
    preferences.setUpdatePeriod(5000);  // not on the list
    EXPECT_TRUE(runWithKeys<TimeRatesDialog>({Qt::Key_Return}));
    EXPECT_EQ(rates(), std::pair(1000, -60));
}

TEST_F(PreferencesDialogs, StarParametersAreStoredOnlyWhenChangedAndConfirmed) {
    EXPECT_FALSE(runWithKeys<StarParametersDialog>({Qt::Key_Return}));
    EXPECT_FALSE(runWithKeys<StarParametersDialog>({Qt::Key_Up, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Escape}));
    EXPECT_EQ(stars(), std::tuple(600, 7, 1));

    // Down lowers the magnitude by one step of 10, from 600 to 590. On the size sliders Right
    // makes stars smaller, 7 to 6, and Left makes them larger, two steps from 1 to 3.
    EXPECT_TRUE(runWithKeys<StarParametersDialog>(
        {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}));
    EXPECT_EQ(stars(), std::tuple(590, 6, 3));

    // 655 lies between two steps, so a plain confirmation stores 650 and reports a change.
    preferences.setLimitingMagnitude(655);
    EXPECT_TRUE(runWithKeys<StarParametersDialog>({Qt::Key_Return}));
    EXPECT_EQ(stars(), std::tuple(650, 6, 3));
}

TEST_F(PreferencesDialogs, ASliderPushesTheOtherAlongWhenLetGoUnderItsImage) {
    preferences.setDimmestSize(5);
    const auto under = [](BitmapId image, const QWidget* slider) {
        // Moves the image's centre from the dialog's coordinates into the slider's own, since the
        // drag is given relative to the slider.
        return QPoint(control(image)->geometry().center().x() - slider->x(), slider->height() / 2);
    };
    run<StarParametersDialog>([&] {
        auto* brightest = qobject_cast<QSlider*>(control(ControlId::brightestSize));
        auto* dimmest = qobject_cast<QSlider*>(control(ControlId::dimmestSize));
        // A slider's value is 7 minus the size: size 5 is value 2. The dimmest slider must stay at
        // 2 during the drag and follow only on release, when both stand at value 5, which is size
        // 2.
        drag(brightest, under(BitmapId::star7, brightest), under(BitmapId::star2, brightest),
             [&] { EXPECT_EQ(dimmest->value(), 2); });
        EXPECT_EQ(std::pair(brightest->value(), dimmest->value()), std::pair(5, 5));
        // The push works the other way too: raising the dimmest size from 2 to 4 takes the
        // brightest with it, as it may not be smaller.
        drag(dimmest, under(BitmapId::star2, dimmest), under(BitmapId::star4, dimmest));
        click(control(DialogCommand::ok));
    });
    EXPECT_EQ(stars(), std::tuple(600, 4, 4));
}

TEST_F(PreferencesDialogs, EachObjectSwitchShowsAndSetsItsOwnPreference) {
    const std::pair<ControlId, bool (Preferences::*)() const> switches[] = {
        {ControlId::planets, &Preferences::planets},
        {ControlId::deepSkyNames, &Preferences::deepSkyNames},
        {ControlId::deepSky, &Preferences::deepSky},
        {ControlId::constellationLines, &Preferences::constellationLines},
        {ControlId::fullNames, &Preferences::fullConstellationNames},
        {ControlId::constellationNames, &Preferences::constellationNames},
        {ControlId::celestialGrid, &Preferences::celestialGrid},
        {ControlId::horizon, &Preferences::horizon},
    };
    for (const auto& toFlip : switches) {
        const bool before = (preferences.*toFlip.second)();
        // Cancel comes first, so the same starting value serves both passes and OK then flips it
        // for good.
        for (const DialogCommand button : {DialogCommand::cancel, DialogCommand::ok}) {
            const bool result = run<SelectObjectsDialog>([&] {
                for (const auto& [id, getter] : switches) {
                    // Checks all the switches against their getters, so a switch wired to
                    // another's preference shows up here in a later pass.
                    EXPECT_EQ(isChecked(id), (preferences.*getter)());
                }
                click(control(toFlip.first), {8, control(toFlip.first)->height() / 2});
                click(control(button));
            });
            EXPECT_EQ(result, button == DialogCommand::ok);
            // With a result of false this demands the old value, with true the opposite one.
            EXPECT_EQ((preferences.*toFlip.second)(), before != result);
        }
    }

    // The loop has inverted each preference once. Here the keyboard alone turns full names off,
    // with Right and no click or Space.
    EXPECT_TRUE(run<SelectObjectsDialog>([] {
        press(Qt::Key_Tab, 5);
        press({Qt::Key_Right, Qt::Key_Return});
    }));
    EXPECT_FALSE(preferences.fullConstellationNames());
}

}  // namespace
