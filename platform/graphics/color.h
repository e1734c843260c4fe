#pragma once

#include <cstdint>

/// The values are 0xRRGGBB.
enum class Color : std::uint32_t {
    black = 0x000000,
    white = 0xFFFFFF,
    green = 0x00FF00,
    yellow = 0xFFFF00,
    paleGray = 0xCCCCCC,
    deepCyan = 0x008080,
    blue = 0x4070FF,  // pure blue can hardly be read on black
    brown = 0x905820,
};

/// How a colour joins what is already drawn.
enum class Mix { overpaint, bitwiseOr };

/// Which pels of an area are set.
enum class Pattern { solid, oneInFour };
