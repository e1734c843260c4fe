#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/windows/event.h"

/// The messages for a thread that has no windows. Any thread may post; one takes.
class IMessageQueue {
public:
    void post(Message message);
    /// Waits for the next message.
    Message take();
    bool hasMessage() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Message> messages_;
};
