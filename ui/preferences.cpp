/*
 * Moves the preferences between the object and the stored profile, and replaces unusable values by
 * defaults on the way in. `readProfile` and `writeProfile` use the same keys, so a new setting
 * needs a line in both to survive a restart. Some settings share one integer: the flag words, the
 * two star sizes, and the font's size with its attributes. The window rectangle is kept as four
 * numbers, and `windowRect` decides whether they can be used.
 */
#include "ui/preferences.h"

#include <algorithm>
#include <array>

#include "sky/program_profile.h"

namespace {

/// The stored font word has the point size in its high half, and these in its low bits, the first lowest.
constexpr std::array fontAttributes = {&IFont::bold, &IFont::italic, &IFont::underscore, &IFont::strikeout,
                                       &IFont::outline};

// For 12 points, bold and italic, 12 << 16 is 786432, and the bits 1 and 2 make it 786435. The
// order of `fontAttributes` is part of the stored form, so a new attribute belongs at its end.
std::int32_t packFont(const IFont& font) {
    std::int32_t word = font.pointSize << 16;
    for (std::size_t bit = 0; bit < fontAttributes.size(); ++bit) {
        word |= font.*fontAttributes[bit] ? 1 << bit : 0;
    }
    return word;
}

void unpackFont(std::int32_t word, IFont& font) {
    // A word of 3 has the attributes bold and italic but a size of 0, which is raised to 1; a
    // negative size is raised likewise.
    font.pointSize = std::max(word >> 16, 1);
    for (std::size_t bit = 0; bit < fontAttributes.size(); ++bit) {
        font.*fontAttributes[bit] = (word & 1 << bit) != 0;
    }
}

// Both ends belong to the range. A value outside takes the fallback, not the nearest end: an
// update period of 999 becomes 30000, not 1000.
std::int32_t withinOr(std::optional<std::int32_t> value, IRange range, std::int32_t fallback) {
    return value && *value >= range.lowerBound && *value <= range.upperBound ? *value : fallback;
}

}  // namespace

void Preferences::readProfile() {
    const ProfileReader profile;
    constellationFlags_ = profile.integer(StringId::constellationsKey).value_or(defaultConstellationFlags);
    gridFlags_ = profile.integer(StringId::gridKey).value_or(defaultGridFlags);
    planetsFlag_ = profile.integer(StringId::planetsKey).value_or(0);
    deepSkyFlags_ = profile.integer(StringId::deepSkyKey).value_or(0);
    updatePeriodMs_ =
        withinOr(profile.integer(StringId::updatePeriodKey), updatePeriodRange, defaultUpdatePeriod);
    timeSpeedFactor_ = normalTimeSpeed;
    limitingMagnitudeX100_ = withinOr(profile.integer(StringId::limitingMagnitudeKey), limitingMagnitudeRange,
                                      defaultLimitingMagnitude);

    starSizes_ = profile.integer(StringId::starSizesKey).value_or(defaultStarSizes);
    // Accepts the word only if 1 <= dimmest <= brightest <= 7. In 0x00030005 the brightest is 3
    // and the dimmest 5, so both go back to their defaults, 7 and 1.
    if (dimmestSize() < 1 || dimmestSize() > brightestSize() || brightestSize() > largestSize) {
        starSizes_ = defaultStarSizes;
    }

    font_.name = profile.text(StringId::fontNameKey).value_or(font_.name);
    if (const auto word = profile.integer(StringId::fontAttributesKey)) {
        unpackFont(*word, font_);
    }

    windowLeft_ = profile.integer(StringId::windowLeftKey).value_or(0);
    windowBottom_ = profile.integer(StringId::windowBottomKey).value_or(0);
    windowWidth_ = profile.integer(StringId::windowWidthKey).value_or(0);
    windowHeight_ = profile.integer(StringId::windowHeightKey).value_or(0);
}

void Preferences::writeProfile() const {
    ProfileWriter profile;
    profile.write(StringId::constellationsKey, constellationFlags_);
    profile.write(StringId::gridKey, gridFlags_);
    profile.write(StringId::planetsKey, planetsFlag_);
    profile.write(StringId::deepSkyKey, deepSkyFlags_);
    profile.write(StringId::updatePeriodKey, updatePeriodMs_);
    profile.write(StringId::limitingMagnitudeKey, limitingMagnitudeX100_);
    profile.write(StringId::starSizesKey, starSizes_);
    profile.write(StringId::fontNameKey, font_.name);
    profile.write(StringId::fontAttributesKey, packFont(font_));
    profile.write(StringId::windowLeftKey, windowLeft_);
    profile.write(StringId::windowBottomKey, windowBottom_);
    profile.write(StringId::windowWidthKey, windowWidth_);
    profile.write(StringId::windowHeightKey, windowHeight_);
    profile.commit();
}

bool Preferences::windowRect(IRectangle& rectangle) const {
    // Filled in even when the result is false. The size alone decides, as an absent width or
    // height is read as 0; the left and bottom edges may be zero or negative.
    rectangle = {windowLeft_, windowBottom_, windowWidth_, windowHeight_};
    return windowWidth_ > 0 && windowHeight_ > 0;
}

void Preferences::setWindowRect(IRectangle rectangle) {
    windowLeft_ = rectangle.left;
    windowBottom_ = rectangle.bottom;
    windowWidth_ = rectangle.width;
    windowHeight_ = rectangle.height;
}
