/*
 * Checks that a timer handler ticks for its own timer alone, and just while it is both started and
 * enabled. A second handler on the same window, with a period of one millisecond, measures how
 * long to wait, while the test walks the first one through its states and looks at its count.
 */
#include "ui/timer_handler.h"

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/support/user.h"

namespace {

class Ticker : public TimerHandler {
public:
    Ticker(IWindow* window, unsigned long id, unsigned long period, bool startNow)
        : TimerHandler(window, id, period, startNow) {
        handleEventsFor(window);
    }

    int ticks = 0;

private:
    bool tick(TimerEvent& /*event*/) override {
        ++ticks;
        return true;
    }
};

TEST(TimerHandler, TicksOnlyForItsOwnTimerWhileStartedAndEnabled) {
    constexpr unsigned long anHour = 3'600'000;
    IFrameWindow window("", WindowId::main);
    Ticker ticker(&window, 1, anHour, false);
    Ticker metronome(&window, 2, 1, true);
    const auto ticksInAWhile = [&] {
        // Both counts restart, so five ticks of the metronome bound the wait: a live ticker with
        // the same period would have counted too.
        ticker.ticks = metronome.ticks = 0;
        EXPECT_TRUE(waitUntil([&] { return metronome.ticks >= 5; }));
        return ticker.ticks;
    };

    ticker.setPeriod(1);
    EXPECT_EQ(ticksInAWhile(), 0);
    ticker.start();
    EXPECT_GT(ticksInAWhile(), 0);
    ticker.disable();
    EXPECT_EQ(ticksInAWhile(), 0);
    ticker.enable();
    EXPECT_GT(ticksInAWhile(), 0);
    ticker.setPeriod(anHour);
    EXPECT_EQ(ticksInAWhile(), 0);
    ticker.setPeriod(1);
    ticker.stop();
    EXPECT_EQ(ticksInAWhile(), 0);
}

}  // namespace
