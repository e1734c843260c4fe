#pragma once

#include "platform/base/date_time.h"

struct DateAndTime {
    IDate date;
    ITime time;
};

/// The computer's local date and time of day as one instant, even if midnight passes between the two.
DateAndTime readComputerClock();

/// The simulated time. It has no timer: whatever reads the instant first advances it by the real time that
/// has passed, times the rate. It has no lock either; its owner keeps two threads apart.
///
/// Time zones are hours east of UTC, longitudes degrees east. Daylight saving puts local time an hour ahead.
class SkyClock {
public:
    /// Runs at rate 1 from the computer's date and time, taken as the local time of the place.
    SkyClock(double timeZone, double longitude, bool daylightSaving);

    /// The real time since the last advance is never added.
    void freeze();
    /// Goes on from where the clock stood.
    void thaw();
    void advance();

    /// Advances, and stores the local sidereal time.
    void computeSiderealTime();
    /// Advances. Hours in [0, 24).
    double siderealTime();
    /// Advances.
    double julianDate();

    /// Keeps the instant, so the local time shifts by the difference of the zones.
    void setLocation(double newTimeZone, double longitude);
    void setDateTime(IDate date, ITime time, double timeZone, double longitude, bool daylightSaving);

    /// Advances.
    void localDateTime(IDate& date, ITime& time, bool& daylightSaving);
    /// As of the last advance.
    ITime localTime() const;

    /// Simulated seconds per real second. It counts from the last advance, not from now.
    void setRate(int rate) { rate_ = rate; }

private:
    void takeReference();
    double universalHours() const;

    /// In the base time zone.
    IDate simulatedDate_;
    ITime simulatedTime_;
    /// The computer's clock at the last advance.
    IDate referenceDate_;
    ITime referenceTime_;
    /// Seconds from the base time zone to that of the present place.
    int displayOffset_ = 0;
    /// The zone in which the clock was last set.
    double baseTimeZone_;
    double longitude_;
    bool daylightSaving_;
    bool running_ = true;
    double localSiderealTime_ = 0.0;
    int rate_ = 1;
};
