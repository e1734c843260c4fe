/*
 * Carries events to the handlers attached to a window. sendEvent and notifyOwner dispatch at once,
 * while postEvent goes through the message loop; dispatch asks the handlers in the order of
 * handlers_, then defaultProcedure, until one takes the event. Requests for help climb from owner
 * to owner in the same way.
 */
#include "platform/windows/window.h"

#include <chrono>
#include <utility>

#include <QTimer>
#include <QWidget>

#include "platform/windows/handler.h"
#include "platform/windows/qt/message_loop.h"

void IWindow::ChildCursor::setToFirst() {
    child_ = parent_->handle()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

IWindow::IWindow(IResourceId id, IWindow* owner, std::unique_ptr<QWidget> widget)
    : IWindow(id, owner, widget.get()) {
    // The handle was taken above, before the move empties widget.
    ownedWidget_ = std::move(widget);
}

IWindow::IWindow(IResourceId id, IWindow* owner, IWindowHandle widget)
    : id_(id), owner_(owner), handle_(widget), lifeline_(std::make_unique<QObject>()) {}

IWindow::~IWindow() {
    while (!handlers_.empty()) {
        // Each call has to take the handler out of handlers_, or the loop would not end.
        handlers_.back()->stopHandlingEventsFor(this);
    }
    // A posted event still waiting would otherwise be dispatched to a destroyed window.
    MessageLoop::instance().discardEventsFor(this);
}

void IWindow::show() {
    handle_->show();
}

void IWindow::setFocus() {
    handle_->setFocus();
}

void IWindow::disable() {
    handle_->setEnabled(false);
}

void IWindow::disableUpdate() {
    handle_->setUpdatesEnabled(false);
}

void IWindow::enableUpdate() {
    handle_->setUpdatesEnabled(true);
}

bool IWindow::dispatch(IEvent& event) noexcept {
    try {
        // A copy, since a handler may attach or detach one.
        for (IHandler* handler : std::vector(handlers_)) {
            if (handler->enabled_ && handler->dispatchEvent(event)) {
                return true;
            }
        }
        return defaultProcedure(event);
    } catch (...) {
        MessageLoop::instance().fail(std::current_exception());
        // An event that failed counts as taken, so requestHelp does not go on to the next owner.
        return true;
    }
}

bool IWindow::sendEvent(Message message, long parameter1, long parameter2) noexcept {
    IEvent event(this, message, parameter1, parameter2);
    return dispatch(event);
}

void IWindow::postEvent(Message message, long parameter1, long parameter2) {
    MessageLoop::instance().post(IEvent(this, message, parameter1, parameter2));
}

void IWindow::notifyOwner(Message message, long parameter1) noexcept {
    IEvent event(owner_, message, parameter1);
    event.setControlWindow(this);
    owner_->dispatch(event);
}

void IWindow::requestHelp(IResourceId item) {
    IWindow* window = this;
    // The ids stay those of the window that asked, whichever owner gets the event.
    while (window != nullptr && !window->sendEvent(Message::help, id_.value(), item.value())) {
        window = window->owner_;
    }
}

void IWindow::startTimer(unsigned long timerId, unsigned long period) {
    auto timer = std::make_unique<QTimer>();
    timer->setTimerType(Qt::PreciseTimer);
    timer->callOnTimeout([this, timerId] { sendEvent(Message::timer, static_cast<long>(timerId)); });
    timer->start(std::chrono::milliseconds(period));
    // Storing under the same id destroys the earlier timer, and its timeouts end with it.
    timers_[timerId] = std::move(timer);
}

void IWindow::stopTimer(unsigned long timerId) {
    timers_.erase(timerId);
}
