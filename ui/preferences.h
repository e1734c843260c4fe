#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/root.h"
#include "platform/graphics/font.h"

/// What the sky shows and how. The flag words keep the bits that no setter names, and store them again.
class Preferences : public IVBase {
public:
    /// Milliseconds.
    static constexpr IRange updatePeriodRange = {1000, 120000};
    static constexpr std::int32_t defaultUpdatePeriod = 30000;
    static constexpr std::int32_t normalTimeSpeed = 1;
    /// Magnitudes times 100.
    static constexpr IRange limitingMagnitudeRange = {200, 700};
    /// Size classes run from 1, a single pel, to this.
    static constexpr int largestSize = 7;

    /// A value that is absent, unreadable or out of its range takes its default. The time speed is not
    /// stored: it becomes normal.
    void readProfile();
    /// Raises `IAccessError`.
    void writeProfile() const;

    /// Of the labels in the sky.
    IFont& font() { return font_; }

    bool constellationLines() const { return (constellationFlags_ & linesBit) != 0; }
    bool constellationNames() const { return (constellationFlags_ & namesBit) != 0; }
    bool fullConstellationNames() const { return (constellationFlags_ & fullNamesBit) != 0; }
    bool celestialGrid() const { return (gridFlags_ & gridBit) != 0; }
    bool horizon() const { return (gridFlags_ & horizonBit) != 0; }
    bool planets() const { return planetsFlag_ != 0; }
    bool deepSky() const { return (deepSkyFlags_ & deepSkyBit) != 0; }
    bool deepSkyNames() const { return (deepSkyFlags_ & namesBit) != 0; }

    void setConstellationLines(bool on) { setOrClearBits(on, constellationFlags_, linesBit); }
    void setConstellationNames(bool on) { setOrClearBits(on, constellationFlags_, namesBit); }
    void setFullConstellationNames(bool on) { setOrClearBits(on, constellationFlags_, fullNamesBit); }
    void setCelestialGrid(bool on) { setOrClearBits(on, gridFlags_, gridBit); }
    void setHorizon(bool on) { setOrClearBits(on, gridFlags_, horizonBit); }
    /// Any bit of this word shows the planets, so switching them off clears all.
    void setPlanets(bool on) { setOrClearBits(on, planetsFlag_, on ? planetsBit : ~0); }
    void setDeepSky(bool on) { setOrClearBits(on, deepSkyFlags_, deepSkyBit); }
    void setDeepSkyNames(bool on) { setOrClearBits(on, deepSkyFlags_, namesBit); }

    int updatePeriod() const { return updatePeriodMs_; }
    /// Simulated seconds per real second.
    int timeSpeed() const { return timeSpeedFactor_; }
    int limitingMagnitude() const { return limitingMagnitudeX100_; }
    /// Never smaller than `dimmestSize`; whoever sets them has to see to that.
    int brightestSize() const { return starSizes_ >> 16; }
    int dimmestSize() const { return starSizes_ & 0xFFFF; }

    void setUpdatePeriod(int milliseconds) { updatePeriodMs_ = milliseconds; }
    void setTimeSpeed(int factor) { timeSpeedFactor_ = factor; }
    void setLimitingMagnitude(int magnitude) { limitingMagnitudeX100_ = magnitude; }
    void setBrightestSize(int size) { starSizes_ = size << 16 | dimmestSize(); }
    void setDimmestSize(int size) { starSizes_ = brightestSize() << 16 | size; }

    /// Gives the main window's saved rectangle, and tells whether there is one to use.
    bool windowRect(IRectangle& rectangle) const;
    void setWindowRect(IRectangle rectangle);

private:
    static constexpr std::int32_t linesBit = 0x1;
    static constexpr std::int32_t namesBit = 0x2;
    static constexpr std::int32_t fullNamesBit = 0x4;
    static constexpr std::int32_t gridBit = 0x1;
    static constexpr std::int32_t horizonBit = 0x10;
    static constexpr std::int32_t planetsBit = 0x1;
    static constexpr std::int32_t deepSkyBit = 0x1;

    static constexpr std::int32_t defaultConstellationFlags = linesBit;
    static constexpr std::int32_t defaultGridFlags = horizonBit;
    static constexpr std::int32_t defaultLimitingMagnitude = 600;
    static constexpr std::int32_t defaultStarSizes = largestSize << 16 | 1;

    static void setOrClearBits(bool on, std::int32_t& flags, std::int32_t mask) {
        flags = on ? flags | mask : flags & ~mask;
    }

    IFont font_;
    std::int32_t constellationFlags_ = defaultConstellationFlags;
    std::int32_t gridFlags_ = defaultGridFlags;
    std::int32_t planetsFlag_ = 0;
    std::int32_t deepSkyFlags_ = 0;
    std::int32_t updatePeriodMs_ = defaultUpdatePeriod;
    std::int32_t timeSpeedFactor_ = normalTimeSpeed;
    std::int32_t limitingMagnitudeX100_ = defaultLimitingMagnitude;
    /// The brightest stars' class in the high half, the dimmest stars' in the low half.
    std::int32_t starSizes_ = defaultStarSizes;
    std::int32_t windowLeft_ = 0;
    std::int32_t windowBottom_ = 0;
    std::int32_t windowWidth_ = 0;
    std::int32_t windowHeight_ = 0;
};
