#pragma once

/// The ten-decimal value that every conversion of an angle uses. Results depend on it: the grid has 7 dots
/// an hour at 60 degrees, for one, because this makes the cosine a hair less than a half.
constexpr double pi = 3.1415926536;

/// Degrees.
constexpr int fullCircle = 360;

constexpr double degreesToRadians(double degrees) {
    return degrees * pi / 180.0;
}

constexpr double radiansToDegrees(double radians) {
    return radians * 180.0 / pi;
}

constexpr double hoursToRadians(double hours) {
    return hours * pi / 12.0;
}

/// `value` brought into [0, `turn`) by whole turns.
constexpr double reduced(double value, double turn) {
    while (value >= turn) {
        value -= turn;
    }
    while (value < 0.0) {
        value += turn;
    }
    return value;
}
