/*
 * Runs a routine on a POSIX thread with a stack of a chosen least size. The constructor starts it
 * and the destructor joins it, so a routine that does not return blocks the destructor. Separate
 * static calls act on the calling thread.
 */
#include "platform/windows/thread.h"

#include <sched.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/base/exception.h"
#include "platform/windows/qt/message_loop.h"

IThread::IThread(std::function<void()> routine, std::size_t stackSize) : routine_(std::move(routine)) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    std::size_t usualStackSize = 0;
    pthread_attr_getstacksize(&attributes, &usualStackSize);
    // Asked for 64 KB where 8 MB is usual, the thread gets 8 MB.
    pthread_attr_setstacksize(&attributes, std::max(stackSize, usualStackSize));

    const auto start = [](void* self) -> void* {
        static_cast<IThread*>(self)->routine_();
        return nullptr;
    };
    // routine_ has to be set by now, as the new thread may call it at once.
    const int error = pthread_create(&thread_, &attributes, start, this);
    pthread_attr_destroy(&attributes);
    if (error != 0) {
        throw IAccessError("Cannot start a thread: " + std::generic_category().message(error));
    }
}

IThread::~IThread() {
    pthread_join(thread_, nullptr);
}

void ICurrentThread::initializeGUI() {
    MessageLoop::instance();
}

void ICurrentThread::setIdlePriority() {
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameters);
}
