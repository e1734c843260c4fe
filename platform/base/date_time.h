#pragma once

#include <chrono>

#include "platform/base/string.h"

/// A day of the Gregorian calendar. Months are numbered from 1.
class IDate {
public:
    static constexpr int january = 1;
    static constexpr int december = 12;

    /// 1 January 1970.
    IDate() = default;
    /// The three must pass `isValid`.
    IDate(int month, int day, int year);

    /// The computer's local date.
    static IDate today();
    static bool isValid(int month, int day, int year);
    static int daysInMonth(int month, int year);
    static IString monthName(int month);

    /// The Julian day number: 2451545 for 1 January 2000.
    long dayNumber() const;
    int year() const;
    int month() const;
    int dayOfMonth() const;

    IDate operator+(long days) const;
    bool operator==(const IDate&) const = default;

private:
    explicit IDate(std::chrono::local_days day) : day_(day) {}

    std::chrono::local_days day_;
};

/// A time of day, in whole seconds since midnight.
class ITime {
public:
    static constexpr int secondsPerDay = 86400;

    /// Any number of seconds is brought into one day by whole days.
    explicit ITime(long seconds = 0);
    ITime(int hours, int minutes, int seconds);

    /// The computer's local time of day.
    static ITime now();

    int asSeconds() const { return seconds_; }
    int hours() const { return seconds_ / 3600; }
    int minutes() const { return seconds_ % 3600 / 60; }
    /// `format` is one for `strftime`.
    IString asString(const char* format) const;

    bool operator==(const ITime&) const = default;

private:
    int seconds_;
};

/// Yields the computer's local date and time. It is called on any thread.
using ComputerClock = std::chrono::local_seconds (*)();

/// Lets a test stand in for the computer's clock; null brings the real one back.
void setComputerClock(ComputerClock clock);
