#pragma once

#include "platform/windows/handler.h"

struct TimerEvent : IEvent {
    unsigned long timerId() const { return parameter1() & 0xFFFF; }
};

/// Owns one timer of a window and turns its messages into calls of `tick`. While the handler is disabled
/// the timer runs on, but its ticks are lost.
class TimerHandler : public IHandler {
public:
    /// `period` is in milliseconds. The window must outlive the handler.
    TimerHandler(IWindow* window, unsigned long timerId, unsigned long period, bool startNow);
    ~TimerHandler() override;

    void start();
    void stop();
    /// A running timer starts its new period now.
    void setPeriod(unsigned long period);

protected:
    virtual bool tick(TimerEvent& /*event*/) { return false; }

private:
    bool dispatchEvent(IEvent& event) override;

    bool timerRunning_ = false;
    IWindow* timerWindow_;
    unsigned long timerId_;
    unsigned long period_;
};
