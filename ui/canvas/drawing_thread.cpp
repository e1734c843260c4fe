/*
 * Runs the loop that draws frames on a thread of its own. The thread publishes its message queue
 * through drawingThreadQueue, where the window thread posts redraw requests and, at the end, a
 * quit message. A finished frame sends a command to the canvas's owner to update the status line.
 */
#include "ui/canvas/drawing_thread.h"

#include "resources/ids.h"
#include "ui/canvas/sky_canvas.h"

namespace {

constexpr std::size_t leastStackSize = 16384;

/// Waits for a message and takes all that stand behind it too. False if the thread is to end.
bool awaitRequests(IMessageQueue& queue) {
    // Three waiting requests thus give one frame, and a quit behind them ends the thread without
    // drawing it.
    do {
        if (queue.take() == Message::quit) {
            return false;
        }
    } while (queue.hasMessage());
    return true;
}

void drawSkyThread(SkyCanvas& canvas) {
    IMessageQueue queue;
    drawingThreadQueue = &queue;
    drawingThreadQueue.notify_one();
    ICurrentThread::setIdlePriority();

    queue.post(Message::user);
    while (awaitRequests(queue)) {
        if (canvas.drawFrame()) {
            canvas.owner()->postEvent(Message::command, static_cast<long>(CommandId::updateStatusLine));
        }
    }
    drawingThreadQueue = nullptr;
}

}  // namespace

DrawingThread::DrawingThread(SkyCanvas& canvas)
    : thread_([&canvas] { drawSkyThread(canvas); }, leastStackSize) {}

DrawingThread::~DrawingThread() {
    // The thread may not have made its queue yet; without this wait the load could give null.
    drawingThreadQueue.wait(nullptr);
    drawingThreadQueue.load()->post(Message::quit);
}

void DrawingThread::requestRedraw() {
    if (IMessageQueue* queue = drawingThreadQueue) {
        queue->post(Message::user);
    }
}
