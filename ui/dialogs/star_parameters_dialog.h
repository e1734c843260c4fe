#pragma once

#include "ui/dialogs/dialog_spin_button.h"
#include "ui/dialogs/ok_cancel_handler.h"
#include "ui/preferences.h"

class StarParametersDialog;
using StarParametersCommandHandler = OkCancelHandler<StarParametersDialog>;

/// Keeps the dimmest stars no larger than the brightest: the arm that the user did not move follows.
class StarSizeSliderHandler : public ISliderHandler {
    bool armChanged(IControlEvent& event) override;
};

/// Chooses the limiting magnitude and the size classes of the brightest and the dimmest stars.
class StarParametersDialog : public IFrameWindow {
public:
    /// If any of the three has changed, OK stores them in `preferences` and sets the flag.
    StarParametersDialog(IWindow* owner, Preferences* preferences, bool* resultFlag);

private:
    friend StarParametersCommandHandler;
    friend StarSizeSliderHandler;

    bool store();

    StarParametersCommandHandler commandHandler_;
    StarSizeSliderHandler sliderHandler_;
    Preferences* preferences_;
    bool* resultFlag_;
    DialogSpinButton magnitudeSpin_;
    /// Both sliders have the largest class at the left.
    ISlider brightestSlider_;
    ISlider dimmestSlider_;
};
