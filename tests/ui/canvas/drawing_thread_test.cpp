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
    SkyFixture sky;
    switchEverythingOn(sky.preferences);
    const auto change = [&](int step) {
        sky.canvas.setViewAzimuth(step * 37 % 360);
        sky.canvas.setViewAltitude(step * 7 % 91);
        sky.canvas.zoom(0.0, 3.0 + step % 20);
        sky.canvas.setLocation(step % 180, step % 90, step % 12);
        sky.canvas.setDateTime(IDate(1, 1, 1900) + step * 97L, ITime(step * 1000L), 0.0, step % 180, false);
        sky.canvas.freezeTime();
        sky.canvas.thawTime();
        sky.canvas.localTimeText();
        sky.canvas.handle()->setFixedSize(300 + step % 50, 200);
        sky.preferences.setDimmestSize(1 + step % 7);
        sky.preferences.setTimeSpeed(1 + step % 3);
        sky.preferences.font().pointSize = 8 + step % 4;
        sky.start();
    };

    change(0);
    QCoreApplication::processEvents();
    sky.canvas.drawFrame();
    const Picture expected(sky.canvas);

    int step = 0;
    EXPECT_TRUE(waitUntil([&] {
        change(++step % 700);
        return sky.frames >= 25;
    }));
    change(0);
    EXPECT_TRUE(waitUntil([&] { return Picture(sky.canvas) == expected; }));
}

}  // namespace
