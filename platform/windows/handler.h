#pragma once

#include <vector>

#include "platform/base/root.h"
#include "platform/windows/event.h"

/// Sees the events of the windows it is attached to, before they do. Handler and window may be destroyed
/// in either order. Every callback returns true if it has handled the event, which then goes no further.
class IHandler : public IVBase {
public:
    ~IHandler() override;

    void handleEventsFor(IWindow* window);
    void stopHandlingEventsFor(IWindow* window);

    /// Events pass a disabled handler by.
    void enable() { enabled_ = true; }
    void disable() { enabled_ = false; }

protected:
    virtual bool dispatchEvent(IEvent& event) = 0;

private:
    friend class IWindow;

    std::vector<IWindow*> windows_;
    bool enabled_ = true;
};

class ICommandHandler : public IHandler {
protected:
    virtual bool command(ICommandEvent& event) = 0;
    virtual bool systemCommand(ICommandEvent& /*event*/) { return false; }

private:
    bool dispatchEvent(IEvent& event) final;
};

class IPaintHandler : public IHandler {
protected:
    virtual bool paintWindow(IEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

class IMouseHandler : public IHandler {
protected:
    virtual bool mouseClicked(IMouseClickEvent& event) = 0;
    virtual bool mouseMoved(IEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

/// For entry fields.
class IKeyboardHandler : public IHandler {
protected:
    virtual bool virtualKeyPressed(IKeyboardEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

class IScrollHandler : public IHandler {
protected:
    /// The user has let go of the box; the bar takes the new position after this.
    virtual bool scrollBoxPositioned(IScrollEvent& event) = 0;
    /// The user has moved the box, by whatever means, and the bar has its new position.
    virtual bool scrollEnded(IScrollEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

/// For list boxes.
class ISelectHandler : public IHandler {
protected:
    /// Enter or a double click.
    virtual bool itemEntered(IControlEvent& event) = 0;
    virtual bool itemSelected(IControlEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

class IEditHandler : public IHandler {
protected:
    /// The user or the program has changed the text of an entry field.
    virtual bool edited(IControlEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

/// Hears of the user's steps only, after the spin button that stepped has its new value.
class ISpinHandler : public IHandler {
protected:
    virtual bool upArrow(IControlEvent& event) = 0;
    virtual bool downArrow(IControlEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

class ISliderHandler : public IHandler {
protected:
    /// During a drag nothing is reported until the arm is let go.
    virtual bool armChanged(IControlEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};

class IHelpHandler : public IHandler {
protected:
    /// To set the event's result to the id of the panel about the keys.
    virtual bool keysHelpId(IEvent& event) = 0;

private:
    bool dispatchEvent(IEvent& event) final;
};
