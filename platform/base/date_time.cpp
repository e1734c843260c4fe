/*
 * Does calendar and clock arithmetic on top of `std::chrono`. A date is kept as a count of days
 * from 1970, and its year, month and day are worked out on demand; a time is kept as seconds
 * within one day. `today` and `now` each read the same replaceable clock, so two calls around
 * midnight can belong to different days.
 */
#include "platform/base/date_time.h"

#include <array>
#include <atomic>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace chrono = std::chrono;

namespace {

// Added to the days since 1970: 1 January 2000 is day 10957, and 10957 + 2440588 = 2451545.
constexpr long dayNumberOf1970 = 2440588;

chrono::year_month_day calendarDay(int month, int day, int year) {
    return chrono::year(year) / month / day;
}

chrono::local_seconds realComputerClock() {
    const std::time_t now = chrono::system_clock::to_time_t(chrono::system_clock::now());
    std::tm fields{};
    localtime_r(&now, &fields);
    // Adding the zone's offset makes the count itself local: at one hour east of Greenwich, 3600
    // seconds are added.
    return chrono::local_seconds(chrono::seconds(now + fields.tm_gmtoff));
}

// Atomic because the clock may be read on one thread while another replaces it.
std::atomic<ComputerClock> computerClock = realComputerClock;

}  // namespace

void setComputerClock(ComputerClock clock) {
    computerClock = clock != nullptr ? clock : realComputerClock;
}

IDate::IDate(int month, int day, int year) : day_(calendarDay(month, day, year)) {}

IDate IDate::today() {
    return IDate(chrono::floor<chrono::days>(computerClock.load()()));
}

bool IDate::isValid(int month, int day, int year) {
    return calendarDay(month, day, year).ok();
}

int IDate::daysInMonth(int month, int year) {
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

IString IDate::monthName(int month) {
    static constexpr std::array names = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
    // `at` raises `std::out_of_range` for a month outside 1 to 12.
    return names.at(month - january);
}

long IDate::dayNumber() const {
    return day_.time_since_epoch().count() + dayNumberOf1970;
}

int IDate::year() const {
    return int{chrono::year_month_day(day_).year()};
}

int IDate::month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(day_).month()});
}

int IDate::dayOfMonth() const {
    return static_cast<int>(unsigned{chrono::year_month_day(day_).day()});
}

IDate IDate::operator+(long days) const {
    return IDate(day_ + chrono::days(days));
}

// The remainder of a negative number is negative or zero, hence the second step: -1 becomes 86399,
// which is 23:59:59.
ITime::ITime(long seconds)
    : seconds_(static_cast<int>((seconds % secondsPerDay + secondsPerDay) % secondsPerDay)) {}

ITime::ITime(int hours, int minutes, int seconds) : ITime(hours * 3600L + minutes * 60L + seconds) {}

ITime ITime::now() {
    return ITime(computerClock.load()().time_since_epoch().count());
}

IString ITime::asString(const char* format) const {
    std::tm fields{};
    fields.tm_hour = hours();
    fields.tm_min = minutes();
    fields.tm_sec = seconds_ % 60;
    std::ostringstream text;
    text << std::put_time(&fields, format);
    return text.str();
}
