#pragma once

#include <pthread.h>

#include <cstddef>
#include <functional>

/// A thread that starts when it is built and is waited for when it is destroyed.
class IThread {
public:
    /// `stackSize` is a lower bound, in bytes: Qt's text drawing needs far more than a small stack gives.
    /// Raises `IAccessError` if the thread cannot be started.
    IThread(std::function<void()> routine, std::size_t stackSize);
    IThread(const IThread&) = delete;
    IThread& operator=(const IThread&) = delete;
    ~IThread();

private:
    std::function<void()> routine_;
    pthread_t thread_{};  // std::thread has no say in its stack
};

class ICurrentThread {
public:
    /// Makes the calling thread the window thread and connects it to the display, unless that is done
    /// already. If it cannot connect, says why and ends the process with status 1, which is also the status
    /// should the display go away later.
    static void initializeGUI();

    /// From now on the calling thread runs only when nothing else wants the processor. A refusal is ignored.
    static void setIdlePriority();
};
