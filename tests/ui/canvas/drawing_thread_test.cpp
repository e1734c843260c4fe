#include <sched.h>

#include <atomic>
#include <thread>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "tests/support/picture.h"
#include "tests/support/sky_fixture.h"
#include "tests/support/user.h"

namespace {

// The drawing thread reads the computer's clock in the middle of each frame, and can be held up there.
const std::thread::id windowThread = std::this_thread::get_id();
std::atomic<bool> gateClosed;
std::atomic<bool> heldAtGate;
std::atomic<int> drawingPolicy;

std::chrono::local_seconds gatedClock() {
    if (std::this_thread::get_id() != windowThread && gateClosed) {
        drawingPolicy = sched_getscheduler(0);
        heldAtGate = true;
        gateClosed.wait(true);
    }
    return {};
}

TEST(DrawingThread, DrawsOneMoreFrameForABurstOfRequestsAtIdlePriority) {
    heldAtGate = false;
    gateClosed = true;
    setComputerClock(gatedClock);
    SkyFixture sky;
    sky.start();
    EXPECT_TRUE(waitUntil([] { return heldAtGate.load(); }));
    EXPECT_EQ(drawingPolicy, SCHED_IDLE);

    for (int i = 0; i < 10; ++i) {
        sky.canvas.refresh();
        QCoreApplication::processEvents();
    }
    gateClosed = false;
    gateClosed.notify_all();

    // When the queue is empty the last frame has at least begun, and at most its report is still to come.
    EXPECT_TRUE(waitUntil([&] { return !drawingThreadQueue.load()->hasMessage() && sky.frames >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(sky.frames, 2);
    setComputerClock(nullptr);
}

TEST(DrawingThread, DrawsOnlyBlackUntilTheCanvasIsStarted) {
    SkyFixture sky;
    sky.canvas.applyPreferences(sky.preferences);
    sky.frame.show();
    EXPECT_FALSE(sky.canvas.drawFrame());
    EXPECT_EQ(Picture(sky.canvas).litArea(), IRectangle{});

    sky.start();
    EXPECT_TRUE(waitUntil([&] { return sky.frames > 0 && Picture(sky.canvas).count(Color::white) > 500; }));
}

TEST(DrawingThread, EndsWithItsCanvasHoweverSoonThatGoes) {
    const std::string database = builtDatabase();
    for (int i = 0; i < 20; ++i) {
        SkyFixture sky(database);
        if (i % 2 == 1) {
            sky.start();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(drawingThreadQueue, nullptr);
    QCoreApplication::processEvents();  // nothing may be left over for the windows that have gone
}

TEST(DrawingThread, KeepsUpWhileEverythingChangesUnderIt) {
    const FakeComputerClock noon;
    // Cheap frames, since on a busy machine the drawing thread gets little time.
    SkyFixture sky(builtDatabase(), {300, 200});
    switchEverythingOn(sky.preferences);
    sky.preferences.setLimitingMagnitude(200);
    SkyCanvas& canvas = sky.canvas;
    const std::function<void(int)> changes[] = {
        [&](int n) { canvas.setViewAzimuth(n * 37); },
        [&](int n) { canvas.setViewAltitude(n * 7); },
        [&](int n) { canvas.zoom(0.0, 3.0 + n); },
        [&](int n) { canvas.setLocation(n * 20, n * 10, n); },
        [&](int n) { canvas.setDateTime(IDate(1, 1, 1900 + n), ITime(n, 0, 0), 0.0, n, false); },
        [&](int) { canvas.freezeTime(); },
        [&](int) { canvas.thawTime(); },
        [&](int n) { canvas.handle()->setFixedSize(300 + n, 200); },
        [&](int n) {
            sky.preferences.setDimmestSize(1 + n);
            sky.preferences.setTimeSpeed(1 + n);
            canvas.applyPreferences(sky.preferences);
        },
        [&](int n) {
            sky.preferences.font().pointSize = 8 + n;
            canvas.setFont(sky.preferences.font());
        },
    };
    sky.start();

    // One change to a frame: the lock of a second would put the two threads in order, and hide a race.
    std::vector<Picture> pictures;
    for (const int round : {0, 1, 2, 0}) {
        for (const auto& change : changes) {
            const int framesBefore = sky.frames;
            DrawingThread::requestRedraw();
            change(round);
            ASSERT_TRUE(waitUntil([&] { return sky.frames > framesBefore; }));
        }
        QCoreApplication::processEvents();  // the canvas learns its size
        canvas.drawFrame();
        pictures.emplace_back(canvas);
    }
    EXPECT_FALSE(pictures[1] == pictures.front());
    EXPECT_TRUE(pictures.back() == pictures.front());
}

}  // namespace
