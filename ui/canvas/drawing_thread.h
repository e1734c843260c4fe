#pragma once

#include <atomic>

#include "platform/windows/message_queue.h"
#include "platform/windows/thread.h"

class SkyCanvas;

/// Null until the drawing thread has made its queue, and again once it has ended.
inline std::atomic<IMessageQueue*> drawingThreadQueue = nullptr;

/// Draws a canvas's frames at idle priority: one at its start, and one for each burst of requests.
/// It is built, asked and destroyed on the window thread.
class DrawingThread {
public:
    explicit DrawingThread(SkyCanvas& canvas);
    /// Waits for the frame in hand, if any; requests that are still waiting are dropped.
    ~DrawingThread();

    /// Does nothing before the thread has its queue: its first frame is still to come then.
    static void requestRedraw();

private:
    IThread thread_;
};
