#pragma once

#include "platform/base/date_time.h"
#include "platform/windows/frame_window.h"
#include "ui/dialogs/dialog_spin_button.h"

class DateTimeCommandHandler : public ICommandHandler {
    bool command(ICommandEvent& event) override;
};

class DateTimeSpinHandler : public ISpinHandler {
    bool upArrow(IControlEvent& event) override { return spun(event, true); }
    bool downArrow(IControlEvent& event) override { return spun(event, false); }
    static bool spun(IControlEvent& event, bool up);
};

/// Sets a local date and time with spin buttons that carry like a calendar and a clock. The clock does not
/// carry into the calendar.
class DateTimeDialog : public IFrameWindow {
public:
    /// Shows the first three values. If the user sets new ones, writes them back and sets `result`.
    DateTimeDialog(IWindow* owner, IDate* date, ITime* time, bool* daylightSaving, bool* result);

private:
    friend DateTimeCommandHandler;
    friend DateTimeSpinHandler;

    void showDate(IDate date);
    void showTime(ITime time);
    int shownMonth() const;
    int daysInShownMonth() const;

    // Each follows the user's step of its spin button.
    void daySpun(bool up);
    void monthSpun(bool up);
    void yearSpun(bool up);
    void minuteSpun(bool up);
    void hourSpun(bool up);
    void carryIntoYear(bool up);
    void keepDayInMonth();

    bool storeShownValues();
    void store(IDate date, ITime time);

    DateTimeCommandHandler commandHandler_;
    DateTimeSpinHandler spinHandler_;
    IDate* dateOut_;
    ITime* timeOut_;
    bool* daylightSavingOut_;
    bool* resultOut_;
    DialogSpinButton monthSpin_;
    DialogSpinButton daySpin_;
    DialogSpinButton yearSpin_;
    DialogSpinButton hourSpin_;
    DialogSpinButton minuteSpin_;
    IRadioButton amButton_;
    IRadioButton pmButton_;
    ICheckBox daylightSavingBox_;
};
