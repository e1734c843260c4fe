#pragma once

// Throughout the platform's interface, x grows to the right and y upwards.

struct IPoint {
    int x = 0;
    int y = 0;

    bool operator==(const IPoint&) const = default;
};

struct ISize {
    int width = 0;
    int height = 0;

    bool operator==(const ISize&) const = default;
};

struct IRectangle {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;

    bool operator==(const IRectangle&) const = default;
};

/// Both bounds belong to the range.
struct IRange {
    int lowerBound = 0;
    int upperBound = 0;
};
