#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/handler.h"
#include "platform/windows/spin_button.h"

class SpinFieldKeyHandler : public IKeyboardHandler {
    bool virtualKeyPressed(IKeyboardEvent& event) override;
};

/// A spin button whose entry field hands Tab and both Enter keys to the spin button, and so to the dialog.
class DialogSpinButton : public ISpinButton {
public:
    DialogSpinButton(IResourceId id, IWindow* dialog);

private:
    SpinFieldKeyHandler keyHandler_;
    IEntryField entryField_;
};
