/*
 * Turns three preferences into a spin button and two sliders, and back again. The constructor
 * fills the controls from the preferences, the slider handler keeps the two arms in order while
 * the user moves them, and `store` turns the positions back into values. The dialog writes nothing
 * to the preferences before `store`, whose result tells whether it wrote anything.
 */
#include "ui/dialogs/star_parameters_dialog.h"

#include "ui/dialogs/dialog_title.h"

namespace {

// Magnitudes are times 100, and are shown in whole tenths: 655 is "6.5".
constexpr int magnitudeStep = 10;

IString magnitudeText(int magnitude) {
    return std::to_string(magnitude / 100) + "." + std::to_string(magnitude % 100 / magnitudeStep);
}

// Reads characters 0 and 2 alone, so a magnitude must have one whole digit: "6.5" gives 6 * 100 +
// 5 * 10 = 650.
int magnitudeOf(const IString& text) {
    return (text.at(0) - '0') * 100 + (text.at(2) - '0') * magnitudeStep;
}

}  // namespace

StarParametersDialog::StarParametersDialog(IWindow* owner, Preferences* preferences, bool* resultFlag)
    : IFrameWindow(WindowId::starParameters, owner),
      preferences_(preferences),
      resultFlag_(resultFlag),
      magnitudeSpin_(ControlId::limitingMagnitude, this),
      brightestSlider_(ControlId::brightestSize, this),
      dimmestSlider_(ControlId::dimmestSize, this) {
    setDialogTitle(this, StringId::starParametersTitle);

    const auto [brightestLimit, faintestLimit] = Preferences::limitingMagnitudeRange;
    for (int magnitude = brightestLimit; magnitude <= faintestLimit; magnitude += magnitudeStep) {
        magnitudeSpin_.addAsLast(magnitudeText(magnitude));
    }
    magnitudeSpin_.refreshText();
    magnitudeSpin_.setText(magnitudeText(preferences->limitingMagnitude()));
    // The arm counts down from the largest class: size 7 is arm 0 and size 1 is arm 6. `store`
    // undoes this with the same subtraction.
    brightestSlider_.moveArmTo(Preferences::largestSize - preferences->brightestSize());
    dimmestSlider_.moveArmTo(Preferences::largestSize - preferences->dimmestSize());

    commandHandler_.handleEventsFor(this);
    sliderHandler_.handleEventsFor(this);
}

bool StarParametersDialog::store() {
    const int magnitude = magnitudeOf(magnitudeSpin_.text());
    const int brightest = Preferences::largestSize - brightestSlider_.armPosition();
    const int dimmest = Preferences::largestSize - dimmestSlider_.armPosition();
    if (magnitude == preferences_->limitingMagnitude() && brightest == preferences_->brightestSize() &&
        dimmest == preferences_->dimmestSize()) {
        return false;
    }
    preferences_->setLimitingMagnitude(magnitude);
    preferences_->setBrightestSize(brightest);
    preferences_->setDimmestSize(dimmest);
    return true;
}

bool StarSizeSliderHandler::armChanged(IControlEvent& event) {
    auto& dialog = event.windowAs<StarParametersDialog>();
    const int brightest = dialog.brightestSlider_.armPosition();
    const int dimmest = dialog.dimmestSlider_.armPosition();
    // A larger arm position is a smaller size. With the dimmest at arm 4 (size 3), moving the
    // brightest to arm 5 (size 2) takes the dimmest to 5 as well.
    if (brightest > dimmest) {
        if (event.controlId() == ControlId::brightestSize) {
            dialog.dimmestSlider_.moveArmTo(brightest);
        } else {
            dialog.brightestSlider_.moveArmTo(dimmest);
        }
    }
    return true;
}
