/*
 * Runs parseSexagesimal over a table of texts and checks both the result it returns and the value
 * it leaves behind, for signs, blanks, absent parts and numbers at or beyond the limits.
 */
#include "sky/sexagesimal.h"

#include <gtest/gtest.h>

namespace {

TEST(Sexagesimal, ReadsValuesAndTellsFailuresApart) {
    using enum ParseResult;
    const struct {
        const char* text;
        ParseResult result;
        // Rows that end early expect the value 0 and a range of -180 to 180.
        double value = 0.0;
        int limit = 180;
    } cases[] = {
        {"-105:10", ok, -105.166666667},
        {"40:06", ok, 40.1},
        {"  + 5  ", ok, 5.0},
        {"- 12:30", ok, -12.5},
        {"10:05:30", ok, 10.091666667},
        {"12:5", ok, 12.083333333},
        {"12:", ok, 12.0},
        {"10:30:", ok, 10.5},
        {"-0:30", ok, -0.5},  // the sign reaches the minutes
        {"007:05", ok, 7.083333333},
        {"180:00", ok, 180.0},
        {"-180:00", ok, -180.0},
        {"-12:00", ok, -12.0, 12},
        {"180:00:01", outOfRange},
        {"-180:01", outOfRange},
        {"181", outOfRange},
        {"400x", outOfRange},  // the size is judged before what follows
        {"12:60", outOfRange},
        {"12:30:60", outOfRange},
        {"-12:30", outOfRange, 0.0, 12},
        {"90:00:30", outOfRange, 0.0, 90},
        {"1234", malformed},
        {"12:345", malformed},
        {"12a", malformed},
        {"12 30", malformed},
        {"12: 30", malformed},
        {":30", malformed},
        {"10::", malformed},
        {"1:2:3:", malformed},
        {"+-5", malformed},
        {"\t12", malformed},
        {"", empty},
        {"   ", empty},
        {"-", empty},
    };
    for (const auto& [text, result, expected, limit] : cases) {
        SCOPED_TRACE(text);
        // Starts from a value that no row expects, which shows that a failed parse sets it to 0
        // rather than leaving it alone.
        double value = 99.0;
        // Both ends belong to the range: with a limit of 12, -12:00 is accepted and -12:30 is not.
        EXPECT_EQ(parseSexagesimal(text, value, -limit, limit), result);
        EXPECT_NEAR(value, expected, 1e-9);
    }
}

}  // namespace
