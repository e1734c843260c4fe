#pragma once

#include "platform/base/keys.h"
#include "platform/base/resource_id.h"

class IWindow;

/// What an event is about; the comments name its two parameters.
enum class Message {
    command,        ///< command id
    systemCommand,  ///< command id
    close,
    refresh,
    paint,
    pictureFinished,
    timer,       ///< timer id
    keyPress,    ///< Qt's key code, Qt's modifier flags
    mouseClick,  ///< `MouseButton`, `MouseAction`
    mouseMove,

    // A control tells its owner of these.
    scrollBoxPositioned,  ///< new position
    scrollEnded,
    itemSelected,
    itemEntered,
    textEdited,
    spunUp,
    spunDown,
    armChanged,

    help,  ///< id of the active window, id of a menu item or 0
    usingHelp,
    queryKeysHelp,  ///< the result is the id of a panel

    // For a thread's own queue.
    user,
    quit,
};

enum class MouseButton { button1, other };
enum class MouseAction { down, up, doubleClick };

/// A message on its way to a window's handlers.
class IEvent {
public:
    IEvent(IWindow* window, Message message, long parameter1 = 0, long parameter2 = 0)
        : window_(window), message_(message), parameter1_(parameter1), parameter2_(parameter2) {}

    IWindow* window() const { return window_; }
    /// The window, for a handler that knows which kind it is attached to.
    template <typename Window>
    Window& windowAs() const {
        return dynamic_cast<Window&>(*window_);
    }

    Message message() const { return message_; }
    long parameter1() const { return parameter1_; }
    long parameter2() const { return parameter2_; }

    /// The control that a notification comes from.
    IWindow* controlWindow() const { return control_; }
    void setControlWindow(IWindow* control) { control_ = control; }

    long result() const { return result_; }
    void setResult(long result) { result_ = result; }

private:
    IWindow* window_;
    Message message_;
    long parameter1_;
    long parameter2_;
    IWindow* control_ = nullptr;
    long result_ = 0;
};

/// From Qt's code for a key.
VirtualKey toVirtualKey(long keyCode);

// Views of an event that know what its parameters mean.

struct ICommandEvent : IEvent {
    IResourceId commandId() const { return IResourceId(static_cast<unsigned>(parameter1())); }
};

struct IControlEvent : IEvent {
    IResourceId controlId() const;
};

struct IScrollEvent : IEvent {
    int newScrollBoxPosition() const { return static_cast<int>(parameter1()); }
};

struct IKeyboardEvent : IEvent {
    VirtualKey virtualKey() const { return toVirtualKey(parameter1()); }
};

struct IMouseClickEvent : IEvent {
    MouseButton mouseButton() const { return static_cast<MouseButton>(parameter1()); }
    MouseAction mouseAction() const { return static_cast<MouseAction>(parameter2()); }
};
