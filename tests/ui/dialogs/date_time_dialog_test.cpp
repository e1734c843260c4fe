/*
 * Opens the date and time dialog on the fixture's values, works it with keys, clicks and the
 * wheel, and checks both the text it shows and the values it leaves behind. The dialog is given
 * pointers to the date, the time, the daylight saving flag and the result, so the tests set these
 * first and compare them after run returns. A script has to end with the dialog closed, since
 * InNextDialog reports one that stays open as a failure.
 */
#include "ui/dialogs/date_time_dialog.h"

#include "tests/support/environment.h"
#include "tests/ui/dialogs/dialog_fixture.h"

namespace {

class DateTimeDialogTest : public DialogFixture {
protected:
    void run(const std::function<void()>& script) {
        // Cleared for each run, so that true can only come from the dialog just shown.
        result = false;
        inDialog(DateTimeDialog(&owner, &date, &time, &daylightSaving, &result), script);
    }

    static std::string shown() {
        using enum ControlId;
        // Both buttons are read separately, so a text with neither half of the day, or with both,
        // would not match.
        return textOf(month) + " " + textOf(day) + " " + textOf(year) + " " + textOf(hour) + ":" +
               textOf(minute) + (isChecked(am) ? " AM" : "") + (isChecked(pm) ? " PM" : "");
    }

    IDate date{6, 15, 2024};
    // The odd seconds show what becomes of them: after a time is entered by hand the tests expect
    // zero.
    ITime time{0, 5, 30};
    bool daylightSaving = false;
    bool result = false;
};

TEST_F(DateTimeDialogTest, StepsCarryLikeACalendarAndAClock) {
    using enum ControlId;
    constexpr Qt::Key up = Qt::Key_Up;
    constexpr Qt::Key down = Qt::Key_Down;
    const ITime nine(9, 0, 0);
    const IDate may(5, 5, 2020);
    // Years wrap between 2099 and 1900, and one outside is first brought into that range, so 1850
    // goes up to 1901. A day too late for its month is moved back: January 31 becomes February 29
    // in 2024. Minutes carry into the hour and the half of the day but not into the date, so 11:59
    // PM goes to 12:00 AM on the same May 5.
    const struct {
        IDate date;
        ITime time;
        ControlId field;
        Qt::Key key;
        const char* shown;
    } cases[] = {
        {{4, 30, 2023}, nine, day, up, "May 1 2023 9:00 AM"},
        {{12, 31, 2023}, nine, day, up, "January 1 2024 9:00 AM"},
        {{12, 31, 2099}, nine, day, up, "January 1 1900 9:00 AM"},
        {{2, 28, 2024}, nine, day, up, "February 29 2024 9:00 AM"},
        {{3, 1, 2024}, nine, day, down, "February 29 2024 9:00 AM"},
        {{3, 1, 1900}, nine, day, down, "February 28 1900 9:00 AM"},
        {{1, 1, 1900}, nine, day, down, "December 31 2099 9:00 AM"},
        {{1, 31, 2024}, nine, month, up, "February 29 2024 9:00 AM"},
        {{12, 5, 2023}, nine, month, up, "January 5 2024 9:00 AM"},
        {{1, 5, 1900}, nine, month, down, "December 5 2099 9:00 AM"},
        {{2, 5, 2000}, nine, month, down, "January 5 2000 9:00 AM"},
        {{2, 29, 2024}, nine, year, up, "February 28 2025 9:00 AM"},
        {{2, 28, 2023}, nine, year, up, "February 28 2024 9:00 AM"},
        {{7, 4, 1850}, nine, year, up, "July 4 1901 9:00 AM"},
        {may, {11, 59, 0}, minute, up, "May 5 2020 12:00 PM"},
        {may, {23, 59, 0}, minute, up, "May 5 2020 12:00 AM"},
        {may, {12, 59, 0}, minute, up, "May 5 2020 1:00 PM"},
        {may, {12, 0, 0}, minute, down, "May 5 2020 11:59 AM"},
        {may, {1, 0, 0}, minute, down, "May 5 2020 12:59 AM"},
        {may, {11, 5, 0}, hour, up, "May 5 2020 12:05 PM"},
        {may, {0, 5, 0}, hour, down, "May 5 2020 11:05 PM"},
    };
    for (const auto& c : cases) {
        date = c.date;
        time = c.time;
        run([&] {
            click(control(c.field));
            press(c.key);
            EXPECT_EQ(shown(), c.shown);
            press(Qt::Key_Escape);
        });
        // Escape must leave the values as they were, although the fields showed others.
        EXPECT_EQ(std::tuple(date, time, result), std::tuple(c.date, c.time, false));
    }
}

TEST_F(DateTimeDialogTest, WorksByKeyboardAlone) {
    run([] {
        EXPECT_EQ(shown(), "June 15 2024 12:05 AM");
        // Makes it July 16, 2023, skips the hour, then sets minute 6, PM and daylight saving.
        press({Qt::Key_Up, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab,
               Qt::Key_Up, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space});
        // Four steps back from daylight saving lead past the half of the day, the minute and the
        // hour to the year. The digit changes nothing there, and Down makes it 2022.
        press(Qt::SHIFT | Qt::Key_Backtab, 4);
        press({Qt::Key_7, Qt::Key_Down, Qt::Key_Enter});
    });
    EXPECT_EQ(std::tuple(date, time, daylightSaving, result),
              std::tuple(IDate(7, 16, 2022), ITime(12, 6, 0), true, true));
}

TEST_F(DateTimeDialogTest, TabStopsAtTheSelectedHalfOfTheDay) {
    time = ITime(15, 0, 0);
    run([] {
        // Five tabs lead from the month to PM, the selected half, from where Left chooses AM.
        press(Qt::Key_Tab, 5);
        press({Qt::Key_Left, Qt::Key_Return});
    });
    EXPECT_EQ(time, ITime(3, 0, 0));
}

TEST_F(DateTimeDialogTest, AMastersArrowsStepTheFocusedMemberOfItsOwnGroup) {
    const auto arrow = [](ControlId master, bool up) {
        QWidget* box = control(master);
        // The arrows are at the right edge, one above the other, so a quarter of the height hits
        // the upper and three quarters the lower.
        click(box, {box->width() - 6, box->height() * (up ? 1 : 3) / 4});
    };
    run([&] {
        // The month has the focus at first, so the year's arrow makes it July, and after the click
        // on the day it gives 14. The minute's arrow steps the minute to 6 while the focus is
        // outside its group, and the hour to 1 once that is clicked. The wheel then adds 2 to the
        // minute itself.
        arrow(ControlId::year, true);
        click(control(ControlId::day));
        arrow(ControlId::year, false);
        arrow(ControlId::minute, true);
        click(control(ControlId::hour));
        arrow(ControlId::minute, true);
        turnWheel(control(ControlId::minute), 2);
        click(control(DialogCommand::ok));
    });
    EXPECT_EQ(std::tuple(date, time, result), std::tuple(IDate(7, 14, 2024), ITime(1, 8, 0), true));
}

TEST_F(DateTimeDialogTest, TakesTheComputersTimeWithItsSeconds) {
    const FakeComputerClock computer(IDate(3, 4, 2031), ITime(5, 6, 7));
    daylightSaving = true;
    // The button accepts and closes the dialog by itself, without OK.
    run([] { click(control(ControlId::computerDateTime)); });
    EXPECT_EQ(std::tuple(date, time, daylightSaving, result),
              std::tuple(IDate(3, 4, 2031), ITime(5, 6, 7), true, true));
}

TEST_F(DateTimeDialogTest, RefusesALeapDayThatLostItsYear) {
    // 2104 is a leap year, but beyond the years that the dialog steps through.
    date = IDate(2, 29, 2104);
    run([] {
        // No key follows the message, so the dialog has to close of its own accord once it is
        // answered.
        EXPECT_EQ(messageFrom([] { press(Qt::Key_Return); }),
                  "O r v a n e - Set local date/time: Oops!  Something screwed Up!");
    });
    EXPECT_EQ(std::tuple(date, result), std::tuple(IDate(2, 29, 2104), false));
}

}  // namespace
