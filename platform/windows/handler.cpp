/*
 * Links handlers to windows and turns a raw event into a call of the matching typed callback. The
 * link is stored on both sides, in the handler's list and in the window's, and the two must change
 * together. Each `dispatchEvent` offers the event to its callbacks in turn; as an event carries
 * one message, at most one of them runs.
 */
#include "platform/windows/handler.h"

#include "platform/windows/window.h"

namespace {

/// Hands `event` to `callback`, as the view that it takes, if it carries `message`.
template <typename Handler, typename View>
bool offer(IEvent& event, Message message, Handler* handler, bool (Handler::*callback)(View&)) {
    if (event.message() != message) {
        return false;
    }
    // The view is a copy of the event, so the result has to be carried back by hand, even when the
    // callback returns false. Anything else that a callback changes in the view is lost.
    View view{event};
    const bool handled = (handler->*callback)(view);
    event.setResult(view.result());
    return handled;
}

}  // namespace

IHandler::~IHandler() {
    // Each pass shortens `windows_`, which ends the loop, and takes this handler out of the
    // window's list, so no window keeps a dangling pointer.
    while (!windows_.empty()) {
        stopHandlingEventsFor(windows_.back());
    }
}

void IHandler::handleEventsFor(IWindow* window) {
    windows_.push_back(window);
    window->handlers_.push_back(this);
}

void IHandler::stopHandlingEventsFor(IWindow* window) {
    // Removes every equal entry, so one call undoes repeated attachments to the same window.
    std::erase(windows_, window);
    std::erase(window->handlers_, this);
}

bool ICommandHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::command, this, &ICommandHandler::command) ||
           offer(event, Message::systemCommand, this, &ICommandHandler::systemCommand);
}

bool IPaintHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::paint, this, &IPaintHandler::paintWindow);
}

bool IMouseHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::mouseClick, this, &IMouseHandler::mouseClicked) ||
           offer(event, Message::mouseMove, this, &IMouseHandler::mouseMoved);
}

bool IKeyboardHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::keyPress, this, &IKeyboardHandler::virtualKeyPressed);
}

bool IScrollHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::scrollBoxPositioned, this, &IScrollHandler::scrollBoxPositioned) ||
           offer(event, Message::scrollEnded, this, &IScrollHandler::scrollEnded);
}

bool ISelectHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::itemEntered, this, &ISelectHandler::itemEntered) ||
           offer(event, Message::itemSelected, this, &ISelectHandler::itemSelected);
}

bool IEditHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::textEdited, this, &IEditHandler::edited);
}

bool ISpinHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::spunUp, this, &ISpinHandler::upArrow) ||
           offer(event, Message::spunDown, this, &ISpinHandler::downArrow);
}

bool ISliderHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::armChanged, this, &ISliderHandler::armChanged);
}

bool IHelpHandler::dispatchEvent(IEvent& event) {
    return offer(event, Message::queryKeysHelp, this, &IHelpHandler::keysHelpId);
}
