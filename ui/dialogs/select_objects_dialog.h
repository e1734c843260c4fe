#pragma once

#include "platform/windows/controls.h"
#include "ui/dialogs/ok_cancel_handler.h"
#include "ui/preferences.h"

class SelectObjectsDialog;
using SelectObjectsCommandHandler = OkCancelHandler<SelectObjectsDialog>;

/// Chooses the kinds of objects that are drawn. No switch depends on another.
class SelectObjectsDialog : public IFrameWindow {
public:
    /// OK stores the switches in `preferences` and sets the flag, whether or not any has changed.
    SelectObjectsDialog(IWindow* owner, Preferences* preferences, bool* resultFlag);

private:
    friend SelectObjectsCommandHandler;

    bool store();

    SelectObjectsCommandHandler commandHandler_;
    Preferences* preferences_;
    bool* resultFlag_;
    ICheckBox planetsBox_;
    ICheckBox deepSkyBox_;
    ICheckBox deepSkyNamesBox_;
    ICheckBox constellationLinesBox_;
    ICheckBox constellationNamesBox_;
    IRadioButton fullNamesButton_;
    IRadioButton abbreviationsButton_;
    ICheckBox gridBox_;
    ICheckBox horizonBox_;
};
