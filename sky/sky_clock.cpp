/*
 * Runs a simulated clock from the differences between successive readings of the computer's clock.
 * Each advance replaces the reference reading and adds the elapsed time, multiplied by the rate,
 * to the simulated date and time. These stay in the base time zone; universal time, Julian date
 * and sidereal time are derived from them. A move to another place changes the display offset and
 * the longitude, while setting the date and time starts over with a new base zone.
 */
#include "sky/sky_clock.h"

#include <cmath>

#include "sky/angles.h"

namespace {

constexpr double secondsPerHour = 3600.0;
constexpr double hoursPerDay = 24.0;
constexpr double degreesPerHour = 15.0;
constexpr double siderealHoursPerHour = 1.002737909;

/// `seconds` after the start of `date`; they may be many days' worth, or negative.
DateAndTime carried(IDate date, long seconds) {
    const ITime time(seconds);
    // What ITime leaves off is a whole number of days, so the division is exact: 90000 seconds
    // become one day and 1:00.
    return {date + (seconds - time.asSeconds()) / ITime::secondsPerDay, time};
}

/// A day number names a noon.
double julianDateAtMidnight(IDate date) {
    // Day 2451545 gives 2451544.5, the midnight at which 1 January 2000 begins.
    return static_cast<double>(date.dayNumber()) - 0.5;
}

/// Greenwich mean sidereal time at 0h universal time, in hours. Negative before the year 2000.
double greenwichSiderealTime(double midnight) {
    const double centuries = (midnight - 2451545.0) / 36525.0;
    // Sidereal time gains about 2400 hours a century; fmod() takes off the whole turns here, so
    // that reduced() has few steps left to do.
    return std::fmod((1.0775603e-8 * centuries + 1.0) * (2400.051336 * centuries) + 6.697374558, hoursPerDay);
}

}  // namespace

DateAndTime readComputerClock() {
    const IDate date = IDate::today();
    const ITime time = ITime::now();
    const IDate dateAfterwards = IDate::today();
    // If the date changed between the two readings, the time may belong to either day, so it is
    // read again to go with the later date.
    return {dateAfterwards, dateAfterwards == date ? time : ITime::now()};
}

SkyClock::SkyClock(double timeZone, double longitude, bool daylightSaving)
    : baseTimeZone_(timeZone), longitude_(longitude), daylightSaving_(daylightSaving) {
    takeReference();
    simulatedDate_ = referenceDate_;
    simulatedTime_ = referenceTime_;
}

void SkyClock::takeReference() {
    const DateAndTime now = readComputerClock();
    referenceDate_ = now.date;
    referenceTime_ = now.time;
}

void SkyClock::freeze() {
    running_ = false;
}

void SkyClock::thaw() {
    running_ = true;
    // Without a new reference, the next advance would add the whole time spent frozen.
    takeReference();
}

void SkyClock::advance() {
    if (!running_) {
        return;
    }
    const DateAndTime before = {referenceDate_, referenceTime_};
    takeReference();
    // Across midnight the seconds are negative and the day makes up for it. From 23:59:50 to
    // 0:00:10 gives 1 day and -86380 seconds; at rate 60 that is 60 days less 5182800 seconds, or
    // 1200 seconds.
    const long days = referenceDate_.dayNumber() - before.date.dayNumber();
    const long seconds = referenceTime_.asSeconds() - before.time.asSeconds();

    const DateAndTime next =
        carried(simulatedDate_ + days * rate_, simulatedTime_.asSeconds() + seconds * rate_);
    simulatedDate_ = next.date;
    simulatedTime_ = next.time;
}

/// Counted from the start of the simulated date, so not always within one day.
double SkyClock::universalHours() const {
    // 18:00 in zone -7 with daylight saving is 18 + 7 - 1 = 24, which is 0h of the next universal
    // day.
    return simulatedTime_.asSeconds() / secondsPerHour - baseTimeZone_ - (daylightSaving_ ? 1.0 : 0.0);
}

void SkyClock::computeSiderealTime() {
    advance();
    // floor() also handles hours below zero: -2 becomes day -1 and 22 hours, so the formula for
    // Greenwich gets the midnight that really precedes the instant.
    const double days = std::floor(universalHours() / hoursPerDay);
    const double hours = universalHours() - days * hoursPerDay;
    const double greenwich = greenwichSiderealTime(julianDateAtMidnight(simulatedDate_) + days);
    localSiderealTime_ =
        reduced(longitude_ / degreesPerHour + (hours * siderealHoursPerHour + greenwich), hoursPerDay);
}

double SkyClock::siderealTime() {
    computeSiderealTime();
    return localSiderealTime_;
}

double SkyClock::julianDate() {
    advance();
    return julianDateAtMidnight(simulatedDate_) + universalHours() / hoursPerDay;
}

void SkyClock::setLocation(double newTimeZone, double longitude) {
    // Measured from the base zone and not from the previous place, so repeated moves don't add up.
    // From a base of -7, zone -5 gives 7200 seconds.
    displayOffset_ = static_cast<int>((newTimeZone - baseTimeZone_) * secondsPerHour);
    longitude_ = longitude;
}

void SkyClock::setDateTime(IDate date, ITime time, double timeZone, double longitude, bool daylightSaving) {
    simulatedDate_ = date;
    simulatedTime_ = time;
    baseTimeZone_ = timeZone;
    displayOffset_ = 0;
    longitude_ = longitude;
    daylightSaving_ = daylightSaving;
    // Time that passed before the new setting must not be added to it. A frozen clock gets its
    // reference in thaw().
    if (running_) {
        takeReference();
    }
}

void SkyClock::localDateTime(IDate& date, ITime& time, bool& daylightSaving) {
    advance();
    const DateAndTime local = carried(simulatedDate_, simulatedTime_.asSeconds() + displayOffset_);
    date = local.date;
    time = local.time;
    daylightSaving = daylightSaving_;
}

ITime SkyClock::localTime() const {
    return ITime(simulatedTime_.asSeconds() + displayOffset_);
}
