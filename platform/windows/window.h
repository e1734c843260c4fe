#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/base/root.h"
#include "platform/base/string.h"
#include "platform/windows/event.h"

class IHandler;
class QObject;
class QWidget;

/// Outside the platform a handle can only be compared and passed on.
using IWindowHandle = QWidget*;

/// Something on the screen that receives events. All but `postEvent` is for the window thread alone.
/// A window must not outlive its owner.
class IWindow : public IVBase {
public:
    /// Finds the windows that a window is made of.
    class ChildCursor {
    public:
        explicit ChildCursor(const IWindow& parent) : parent_(&parent) {}
        void setToFirst();
        IWindowHandle child() const { return child_; }

    private:
        const IWindow* parent_;
        IWindowHandle child_ = nullptr;
    };

    ~IWindow() override;

    IWindowHandle handle() const { return handle_; }
    IResourceId id() const { return id_; }
    IWindow* owner() const { return owner_; }

    void show();
    void setFocus();
    void disable();
    /// Nothing is drawn between these two.
    void disableUpdate();
    void enableUpdate();

    /// Offers the event to the handlers, then to the window itself, and tells whether one of them took it.
    /// Nothing is raised: an exception from a handler ends the message loop instead.
    bool dispatch(IEvent& event) noexcept;
    bool sendEvent(Message message, long parameter1 = 0, long parameter2 = 0) noexcept;
    /// Leaves the event for the message loop to dispatch.
    void postEvent(Message message, long parameter1 = 0, long parameter2 = 0);

    /// Asks for help about a menu item of this window or, without one, about the window.
    void requestHelp(IResourceId item = {});

    /// `Message::timer` arrives every `period` milliseconds. Starting a running timer resets it.
    void startTimer(unsigned long timerId, unsigned long period);
    void stopTimer(unsigned long timerId);

protected:
    /// Owns `widget`.
    IWindow(IResourceId id, IWindow* owner, std::unique_ptr<QWidget> widget);
    /// Stands for a widget that belongs to `owner`.
    IWindow(IResourceId id, IWindow* owner, IWindowHandle widget);

    /// What the window does with an event that no handler took.
    virtual bool defaultProcedure(IEvent& /*event*/) { return false; }

    void notifyOwner(Message message, long parameter1 = 0) noexcept;

    /// Dies with this object, and takes along the Qt connections and event filters that are tied to it.
    QObject* lifeline() const { return lifeline_.get(); }

private:
    friend class IHandler;

    IResourceId id_;
    IWindow* owner_;
    IWindowHandle handle_;
    std::unique_ptr<QWidget> ownedWidget_;
    std::unique_ptr<QObject> lifeline_;
    std::map<unsigned long, std::unique_ptr<QObject>> timers_;
    std::vector<IHandler*> handlers_;
};
