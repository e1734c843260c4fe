#include "platform/windows/message_queue.h"

void IMessageQueue::post(Message message) {
    // Notifies under the lock, because the taker may destroy the queue as soon as it has this message.
    const std::lock_guard lock(mutex_);
    messages_.push_back(message);
    posted_.notify_one();
}

Message IMessageQueue::take() {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, [this] { return !messages_.empty(); });
    const Message message = messages_.front();
    messages_.pop_front();
    return message;
}

bool IMessageQueue::hasMessage() const {
    const std::lock_guard lock(mutex_);
    return !messages_.empty();
}
