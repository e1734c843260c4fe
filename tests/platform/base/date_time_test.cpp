/*
 * Checks day numbers and month lengths around century years, and that ITime::now() follows the TZ
 * variable.
 */
#include "platform/base/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Date, KnowsItsDayNumberAndTheLeapYears) {
    EXPECT_EQ(IDate(1, 1, 2000).dayNumber(), 2451545);
    EXPECT_EQ(IDate(1, 1, 1900).dayNumber(), 2415021);
    EXPECT_EQ(IDate::daysInMonth(2, 1900), 28);
    EXPECT_EQ(IDate::daysInMonth(2, 2000), 29);
    EXPECT_FALSE(IDate::isValid(2, 29, 2099));
}

TEST(Time, IsReadInTheComputersOwnZone) {
    // POSIX counts zones west of Greenwich as positive, so -5:30 is ahead of UTC.
    setenv("TZ", "AHEAD-5:30", 1);
    tzset();
    const std::time_t before = std::time(nullptr);
    const ITime local = ITime::now();
    const std::time_t after = std::time(nullptr) + 1;  // this clock may lag the finer one by a tick
    unsetenv("TZ");
    tzset();

    const int ahead = ITime(5, 30, 0).asSeconds();
    // One operand is a time of day and the other counts from 1970, so their difference has meaning
    // only modulo a day.
    EXPECT_LE(ITime(local.asSeconds() - before - ahead).asSeconds(), after - before);
}

}  // namespace
