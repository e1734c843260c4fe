/*
 * Shows a date and time in spin buttons, carries steps from one button to the next, and writes the
 * values back on request. A spin event is handled after its button has moved, so the methods that
 * follow a step tell from the new value whether it wrapped. Minutes carry into hours and hours
 * into am or pm; days carry into months and months into years. A step made by the code is followed
 * up by a direct call to the next carry. OK, the computer's clock and Cancel each set the caller's
 * result and then close the dialog.
 */
#include "ui/dialogs/date_time_dialog.h"

#include <algorithm>

#include "platform/windows/message_box.h"
#include "sky/sky_clock.h"
#include "ui/dialogs/dialog_title.h"

namespace {

/// One more than any month has, so that a step up from the 31st can be told from a step down from the 1st.
constexpr IRange dayRange = {1, 32};
constexpr IRange yearRange = {1900, 2099};
constexpr int hoursOnDial = 12;
constexpr IRange hourRange = {1, hoursOnDial};
constexpr IRange minuteRange = {0, 59};
constexpr int monthNameLimit = 12;

/// The value is brought into the range.
void setUp(ISpinButton& spin, IRange range, int value) {
    spin.setRange(range);
    // As many characters as the upper bound has digits: 2 for 32, 4 for 2099.
    spin.setLimit(static_cast<int>(std::to_string(range.upperBound).size()));
    spin.setValue(value);
}

void step(ISpinButton& spin, bool up) {
    if (up) {
        spin.spinUp();
    } else {
        spin.spinDown();
    }
}

}  // namespace

DateTimeDialog::DateTimeDialog(IWindow* owner, IDate* date, ITime* time, bool* daylightSaving, bool* result)
    : IFrameWindow(WindowId::dateTime, owner),
      dateOut_(date),
      timeOut_(time),
      daylightSavingOut_(daylightSaving),
      resultOut_(result),
      monthSpin_(ControlId::month, this),
      daySpin_(ControlId::day, this),
      yearSpin_(ControlId::year, this),
      hourSpin_(ControlId::hour, this),
      minuteSpin_(ControlId::minute, this),
      amButton_(ControlId::am, this),
      pmButton_(ControlId::pm, this),
      daylightSavingBox_(ControlId::daylightSaving, this) {
    setDialogTitle(this, StringId::dateTimeTitle);
    showDate(*date);
    showTime(*time);
    daylightSavingBox_.select(*daylightSaving);
    // Attached once all the controls are filled, so that the handlers find a complete date and
    // time.
    commandHandler_.handleEventsFor(this);
    spinHandler_.handleEventsFor(this);
}

void DateTimeDialog::showDate(IDate date) {
    ISpinButton::Cursor current;
    for (int month = IDate::january; month <= IDate::december; ++month) {
        const ISpinButton::Cursor item = monthSpin_.addAsLast(IDate::monthName(month));
        if (month == date.month()) {
            current = item;
        }
    }
    monthSpin_.refreshText();
    monthSpin_.setMaster(yearSpin_);
    monthSpin_.setLimit(monthNameLimit);
    monthSpin_.setCurrent(current);

    daySpin_.setMaster(yearSpin_);
    setUp(daySpin_, dayRange, date.dayOfMonth());
    setUp(yearSpin_, yearRange, date.year());
}

void DateTimeDialog::showTime(ITime time) {
    (time.hours() < hoursOnDial ? amButton_ : pmButton_).select();
    // A 12-hour dial has no zero: 0:20 is shown as 12:20 am, 12:20 as 12:20 pm, and 15:00 as 3:00
    // pm.
    const int hour = time.hours() % hoursOnDial;
    hourSpin_.setMaster(minuteSpin_);
    setUp(hourSpin_, hourRange, hour == 0 ? hoursOnDial : hour);
    setUp(minuteSpin_, minuteRange, time.minutes());
}

// The month is known only by its name in the button, so the names are compared in turn. December
// is not compared; it is the answer when no earlier name matches.
int DateTimeDialog::shownMonth() const {
    int month = IDate::january;
    while (month < IDate::december && IDate::monthName(month) != monthSpin_.text()) {
        ++month;
    }
    return month;
}

int DateTimeDialog::daysInShownMonth() const {
    return IDate::daysInMonth(shownMonth(), yearSpin_.value());
}

void DateTimeDialog::daySpun(bool up) {
    const int day = daySpin_.value();
    // Up from 30 April shows 31, which is more than April has, and gives 1 May. Down from 1 March
    // wraps to 32, which no month has, and gives the last day of February.
    if (up ? day > daysInShownMonth() : day == daySpin_.range().upperBound) {
        step(monthSpin_, up);
        carryIntoYear(up);
        // The month must have been stepped by now, since the length needed is that of the month
        // just entered.
        daySpin_.setValue(up ? 1 : daysInShownMonth());
    }
}

void DateTimeDialog::monthSpun(bool up) {
    carryIntoYear(up);
    keepDayInMonth();
}

void DateTimeDialog::yearSpun(bool /*up*/) {
    keepDayInMonth();
}

void DateTimeDialog::carryIntoYear(bool up) {
    // The month has already moved, so January after a step up means that it came from December,
    // and December after a step down that it came from January.
    if (shownMonth() == (up ? IDate::january : IDate::december)) {
        step(yearSpin_, up);
    }
}

void DateTimeDialog::keepDayInMonth() {
    // 31 January becomes 28 or 29 February when the month is stepped up, and 29 February 2024
    // becomes 28 February when the year is.
    daySpin_.setValue(std::min(daySpin_.value(), daysInShownMonth()));
}

void DateTimeDialog::minuteSpun(bool up) {
    // Up from 59 wraps to 0, and down from 0 wraps to 59. Either moves the hour, whose own carry
    // must follow: 11:59 am goes up to 12:00 pm.
    if (minuteSpin_.value() == (up ? minuteRange.lowerBound : minuteRange.upperBound)) {
        step(hourSpin_, up);
        hourSpun(up);
    }
}

/// Noon and midnight lie between 11 and 12, not where the numbers wrap.
void DateTimeDialog::hourSpun(bool up) {
    // Up from 11 am gives 12 pm, and down from 12 pm gives 11 am. Going between 12 and 1 changes
    // neither button.
    if (hourSpin_.value() == (up ? hoursOnDial : hoursOnDial - 1)) {
        (amButton_.isSelected() ? pmButton_ : amButton_).select();
    }
}

/// Fails only for a 29 February whose year had to be brought into the range.
bool DateTimeDialog::storeShownValues() {
    if (!IDate::isValid(shownMonth(), daySpin_.value(), yearSpin_.value())) {
        IMessageBox(this).showError(loadString(StringId::impossibleValue));
        return false;
    }
    // The remainder turns 12 into 0 before the half day is added: 12 am is 0, 12 pm is 12, and 3
    // pm is 15. Seconds are set to zero.
    const int hours = hourSpin_.value() % hoursOnDial + (pmButton_.isSelected() ? hoursOnDial : 0);
    store(IDate(shownMonth(), daySpin_.value(), yearSpin_.value()), ITime(hours, minuteSpin_.value(), 0));
    return true;
}

// Serves both OK and the computer's clock, so the daylight saving box counts in either case.
void DateTimeDialog::store(IDate date, ITime time) {
    *dateOut_ = date;
    *timeOut_ = time;
    *daylightSavingOut_ = daylightSavingBox_.isSelected();
}

bool DateTimeCommandHandler::command(ICommandEvent& event) {
    auto& dialog = event.windowAs<DateTimeDialog>();
    if (event.commandId() == DialogCommand::ok) {
        *dialog.resultOut_ = dialog.storeShownValues();
    } else if (event.commandId() == ControlId::computerDateTime) {
        // Bypasses the spin buttons: whatever date and time they show is ignored.
        const DateAndTime now = readComputerClock();
        dialog.store(now.date, now.time);
        *dialog.resultOut_ = true;
    } else if (event.commandId() == DialogCommand::cancel) {
        *dialog.resultOut_ = false;
    } else {
        return false;
    }
    dialog.close();
    return true;
}

bool DateTimeSpinHandler::spun(IControlEvent& event, bool up) {
    auto& dialog = event.windowAs<DateTimeDialog>();
    switch (event.controlId().as<ControlId>()) {
        case ControlId::day:
            dialog.daySpun(up);
            return true;
        case ControlId::month:
            dialog.monthSpun(up);
            return true;
        case ControlId::year:
            dialog.yearSpun(up);
            return true;
        case ControlId::minute:
            dialog.minuteSpun(up);
            return true;
        case ControlId::hour:
            dialog.hourSpun(up);
            return true;
        default:
            return false;
    }
}
