/*
 * Turns Qt's key codes into the toolkit's own keys and names the control behind a notification.
 */
#include "platform/windows/event.h"

#include <QKeyEvent>

#include "platform/windows/window.h"

// Valid only on an event whose control window has been set; the pointer starts out null.
IResourceId IControlEvent::controlId() const {
    return controlWindow()->id();
}

VirtualKey toVirtualKey(long keyCode) {
    // clang-format off
    switch (keyCode) {
        case Qt::Key_Tab: return VirtualKey::tab;
        // Qt's Enter is the keypad key; the main one is Return.
        case Qt::Key_Enter: return VirtualKey::enter;
        case Qt::Key_Return: return VirtualKey::newLine;
        case Qt::Key_F1: return VirtualKey::f1;
        case Qt::Key_F3: return VirtualKey::f3;
        case Qt::Key_Up: return VirtualKey::up;
        case Qt::Key_Down: return VirtualKey::down;
        case Qt::Key_Left: return VirtualKey::left;
        case Qt::Key_Right: return VirtualKey::right;
        case Qt::Key_PageUp: return VirtualKey::pageUp;
        case Qt::Key_PageDown: return VirtualKey::pageDown;
        default: return VirtualKey::none;
    }
    // clang-format on
}
