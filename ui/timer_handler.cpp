/*
 * Starts, stops and filters one timer of a window. `timerRunning_` records whether it is on, so
 * that the destructor stops it and `setPeriod` restarts it only when it is running.
 */
#include "ui/timer_handler.h"

#include "platform/windows/window.h"

TimerHandler::TimerHandler(IWindow* window, unsigned long timerId, unsigned long period, bool startNow)
    : timerWindow_(window), timerId_(timerId), period_(period) {
    if (startNow) {
        start();
    }
}

TimerHandler::~TimerHandler() {
    if (timerRunning_) {
        stop();
    }
}

void TimerHandler::start() {
    timerRunning_ = true;
    timerWindow_->startTimer(timerId_, period_);
}

void TimerHandler::stop() {
    timerRunning_ = false;
    timerWindow_->stopTimer(timerId_);
}

void TimerHandler::setPeriod(unsigned long period) {
    period_ = period;
    if (timerRunning_) {
        start();
    }
}

bool TimerHandler::dispatchEvent(IEvent& event) {
    TimerEvent timerEvent{event};
    // `tick` comes last, so it sees only this timer's messages. If it returns false, the event
    // counts as not handled.
    if (event.message() != Message::timer || timerEvent.timerId() != timerId_ || !tick(timerEvent)) {
        return false;
    }
    event.setResult(0);
    return true;
}
