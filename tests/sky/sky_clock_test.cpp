/*
 * Checks SkyClock, which runs a date and time of its own from the computer's clock at a chosen
 * rate, mostly against a fake computer's clock that is moved by hand. The tests take it forwards
 * and backwards, freeze it, move it to other places and compare its Julian date and sidereal time
 * with known values. The last one checks the reading of the computer's clock itself.
 */
#include "sky/sky_clock.h"

#include <gtest/gtest.h>

#include "tests/support/environment.h"

namespace {

/// Such as "2000-1-1 12:00:00".
std::string localReading(SkyClock& clock) {
    IDate date;
    ITime time;
    bool daylightSaving = false;
    clock.localDateTime(date, time, daylightSaving);
    return std::to_string(date.year()) + "-" + std::to_string(date.month()) + "-" +
           std::to_string(date.dayOfMonth()) + time.asString(" %H:%M:%S");
}

TEST(SkyClock, RunsAtItsRateInEitherDirection) {
    const struct {
        int rate;
        long realSeconds;
        const char* reading;
    } cases[] =
        {
            {1, 90, "2000-1-1 00:02:00"},      {1440, 60, "2000-1-2 00:00:30"},
            {-1, 40, "1999-12-31 23:59:50"},   {-1440, 61, "1999-12-30 23:36:30"},
            {60, -1, "1999-12-31 23:59:30"},  // the computer's clock is set back
            {10, 86400, "2000-1-11 00:00:30"},
        };
    for (const auto& [rate, realSeconds, reading] : cases) {
        FakeComputerClock computer(IDate(6, 30, 2024), ITime(23, 59, 40));  // its own midnight passes too
        SkyClock clock(0.0, 0.0, false);
        EXPECT_EQ(localReading(clock), "2024-6-30 23:59:40");
        clock.setDateTime(IDate(1, 1, 2000), ITime(0, 0, 30), 0.0, 0.0, false);
        // At a rate of 1440 a real second is 24 minutes, so 60 of them make a day. At -1440, 61
        // seconds go back a day and 24 minutes, from 00:00:30 to 23:36:30 two dates earlier.
        computer.advance(realSeconds);
        clock.setRate(rate);  // counts from the last advance
        // The seconds that have passed do not show here yet. It is localReading that moves the
        // clock on, so these two checks cannot change places.
        EXPECT_EQ(clock.localTime(), ITime(0, 0, 30));
        EXPECT_EQ(localReading(clock), reading);
    }
}

TEST(SkyClock, DoesNotCatchUpAfterBeingFrozen) {
    FakeComputerClock computer;
    SkyClock clock(0.0, 0.0, false);
    computer.advance(7);
    clock.freeze();
    computer.advance(1000);
    // Even the 7 seconds before the freeze are missing, as nothing had moved the clock on since it
    // was made at noon.
    EXPECT_EQ(localReading(clock), "2000-1-1 12:00:00");

    clock.setDateTime(IDate(3, 4, 1950), ITime(5, 6, 7), 0.0, 0.0, false);
    computer.advance(1000);
    clock.thaw();
    computer.advance(3);
    // Only the 3 seconds after the thaw count, which take 05:06:07 to 05:06:10.
    EXPECT_EQ(localReading(clock), "1950-3-4 05:06:10");
}

TEST(SkyClock, GivesJulianDateAndSiderealTime) {
    const struct {
        IDate date;
        ITime time;
        double zone;
        double longitude;
        bool daylightSaving;
        double julianDate;
        double siderealTime;
    } cases[] = {
        {{1, 1, 2000}, {0, 0, 0}, 0, 0, false, 2451544.5, 6.6645196},
        {{1, 1, 2000}, {12, 0, 0}, 0, 0, false, 2451545.0, 18.6973746},
        {{1, 1, 2000}, {13, 0, 0}, 1, 90, false, 2451545.0, 0.6973746},
        {{1, 1, 2000}, {0, 0, 0}, -7, 0, true, 2451544.75, 12.6809471},
        {{12, 31, 1999}, {17, 0, 0}, -7, -105, false, 2451544.5, 23.6645196},  // the next day in Greenwich
        {{1, 2, 2000}, {0, 0, 0}, 12, 0, false, 2451545.0, 18.6973746},        // the day before
        {{4, 10, 1987}, {19, 21, 0}, 0, 0, false, 2446896.30625, 8.5825249},   // an almanac's 8h 34m 57.09s
    };
    const FakeComputerClock computer;
    for (const auto& c : cases) {
        SkyClock clock(0.0, 0.0, false);
        clock.setDateTime(c.date, c.time, c.zone, c.longitude, c.daylightSaving);
        EXPECT_NEAR(clock.julianDate(), c.julianDate, 1e-8);
        // Sidereal time is local. In the third row 13:00 in zone 1 is noon in Greenwich, and 90
        // degrees east adds 6 hours to 18.697, which wraps round to 0.697.
        EXPECT_NEAR(clock.siderealTime(), c.siderealTime, 1e-6);
    }
}

TEST(SkyClock, KeepsTheInstantWhenItMoves) {
    const FakeComputerClock computer(IDate(1, 1, 2000), ITime(17, 0, 0));
    SkyClock clock(-7.0, -105.0, false);
    const double julianDate = clock.julianDate();
    const double siderealTime = clock.siderealTime();

    clock.setLocation(9.0, 135.0);
    clock.setLocation(1.0, -120.0);
    // 17:00 in zone -7 is midnight in Greenwich, already 2 January, and so 01:00 in zone 1.
    EXPECT_EQ(localReading(clock), "2000-1-2 01:00:00");
    EXPECT_EQ(clock.localTime(), ITime(1, 0, 0));
    // Compared exactly, since a move must not shift the instant even by a rounding error.
    EXPECT_EQ(clock.julianDate(), julianDate);
    // From 105 to 120 degrees west is 15 degrees, or one hour less.
    EXPECT_NEAR(clock.siderealTime(), siderealTime - 1.0, 1e-9);

    clock.setDateTime(IDate(1, 1, 2000), ITime(8, 0, 0), 1.0, 0.0, false);
    EXPECT_EQ(localReading(clock), "2000-1-1 08:00:00");
}

TEST(SkyClock, ReadsTheComputersClockAsOneInstantAcrossMidnight) {
    // Each reading takes a second, and midnight falls after the first or the second of them.
    static long next = 0;
    for (const long start : {-1, -2}) {
        next = start;
        setComputerClock([] { return std::chrono::local_seconds(std::chrono::seconds(next++)); });
        const DateAndTime now = readComputerClock();
        setComputerClock(nullptr);
        // From -1, the first reading is 23:59:59 on 31 December 1969 and the second is midnight. A
        // date from before it joined to a time from after it would be a day off.
        EXPECT_EQ(now.date, IDate(1, 1, 1970));
        EXPECT_EQ(now.time.hours(), 0);
    }
}

}  // namespace
