#pragma once

#include "ui/dialogs/dialog_spin_button.h"
#include "ui/dialogs/ok_cancel_handler.h"
#include "ui/preferences.h"

class TimeRatesDialog;
using TimeRatesCommandHandler = OkCancelHandler<TimeRatesDialog>;

/// Chooses how often the sky is redrawn and how fast its clock runs.
class TimeRatesDialog : public IFrameWindow {
public:
    /// If either rate has changed, OK stores both in `preferences` and sets the flag.
    TimeRatesDialog(IWindow* owner, Preferences* preferences, bool* resultFlag);

private:
    friend TimeRatesCommandHandler;

    bool store();

    TimeRatesCommandHandler commandHandler_;
    Preferences* preferences_;
    bool* resultFlag_;
    DialogSpinButton updatePeriodSpin_;
    DialogSpinButton timeSpeedSpin_;
};
