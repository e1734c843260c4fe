/*
 * Gives the entry field inside a spin button, found as its first child window, a key handler of
 * its own. Tab and the Enter keys are passed on to the field's owner; other keys are left to the
 * field.
 */
#include "ui/dialogs/dialog_spin_button.h"

namespace {

IWindowHandle firstChildOf(const IWindow& window) {
    IWindow::ChildCursor cursor(window);
    cursor.setToFirst();
    return cursor.child();
}

}  // namespace

bool SpinFieldKeyHandler::virtualKeyPressed(IKeyboardEvent& event) {
    const VirtualKey key = event.virtualKey();
    if (key != VirtualKey::tab && key != VirtualKey::enter && key != VirtualKey::newLine) {
        return false;
    }
    event.window()->owner()->postEvent(event.message(), event.parameter1(), event.parameter2());
    // Marks the key as dealt with, so that the field does not act on it too.
    event.setResult(1);
    return true;
}

DialogSpinButton::DialogSpinButton(IResourceId id, IWindow* dialog)
    : ISpinButton(id, dialog), entryField_(firstChildOf(*this), this) {
    keyHandler_.handleEventsFor(&entryField_);
}
