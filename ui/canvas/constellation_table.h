#pragma once

#include <array>
#include <string_view>

/// A constellation's names, in the system code page, and where its label goes.
struct ConstellationInfo {
    std::string_view abbreviation;
    std::string_view latinName;
    double rightAscensionHours;
    double declinationDegrees;
};

extern const std::array<ConstellationInfo, 88> constellationTable;
