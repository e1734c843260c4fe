/*
 * Offers eight update periods and eight clock speeds, each as a table of texts beside a table of
 * values. `fill` goes from a value to its text when the dialog opens, and `shownValue` goes from
 * the text back to the value when `store` runs. The index is the only link between a text and its
 * value, so both tables of a pair must keep the same order. `store` writes both rates or neither.
 */
#include "ui/dialogs/time_rates_dialog.h"

#include <array>
#include <optional>

#include "platform/windows/message_box.h"
#include "ui/dialogs/dialog_title.h"

namespace {

constexpr std::size_t rateCount = 8;
using RateTexts = std::array<const char*, rateCount>;
using RateValues = std::array<int, rateCount>;

constexpr RateTexts updatePeriodTexts = {"1 second",   "2 seconds",  "4 seconds", "8 seconds",
                                         "15 seconds", "30 seconds", "1 minute",  "2 minutes"};
constexpr RateValues updatePeriodValues = {1000, 2000, 4000, 8000, 15000, 30000, 60000, 120000};

constexpr RateTexts timeSpeedTexts = {"1X (normal speed)",        "10X (1 min -> 10 min)",
                                      "60X (1 min -> 1 hour)",    "1440X (1 min -> 1 day)",
                                      "-1440X (1 min -> -1 day)", "-60X (1 min -> -1 hour)",
                                      "-10X (1 min -> -10 min)",  "-1X (1 min -> -1 min)"};
constexpr RateValues timeSpeedValues = {1, 10, 60, 1440, -1440, -60, -10, -1};

/// A value that is not in the table shows as its first entry.
void fill(ISpinButton& spin, const RateTexts& texts, const RateValues& values, int currentValue) {
    // Index 0 stands unless a value matches. A period of 45000 is within the range that the
    // preferences accept but not in the table, so the button shows "1 second".
    std::size_t shown = 0;
    for (std::size_t i = 0; i < rateCount; ++i) {
        spin.addAsLast(texts[i]);
        if (values[i] == currentValue) {
            shown = i;
        }
    }
    spin.refreshText();
    spin.setText(texts[shown]);
}

std::optional<int> shownValue(const ISpinButton& spin, const RateTexts& texts, const RateValues& values) {
    for (std::size_t i = 0; i < rateCount; ++i) {
        if (spin.text() == texts[i]) {
            return values[i];
        }
    }
    // Reached when the field holds a text that is not exactly one of the entries, such as "3
    // seconds".
    return std::nullopt;
}

}  // namespace

TimeRatesDialog::TimeRatesDialog(IWindow* owner, Preferences* preferences, bool* resultFlag)
    : IFrameWindow(WindowId::timeRates, owner),
      preferences_(preferences),
      resultFlag_(resultFlag),
      updatePeriodSpin_(ControlId::updatePeriod, this),
      timeSpeedSpin_(ControlId::timeSpeed, this) {
    setDialogTitle(this, StringId::timeRatesTitle);
    fill(updatePeriodSpin_, updatePeriodTexts, updatePeriodValues, preferences->updatePeriod());
    fill(timeSpeedSpin_, timeSpeedTexts, timeSpeedValues, preferences->timeSpeed());
    commandHandler_.handleEventsFor(this);
}

bool TimeRatesDialog::store() {
    // Both fields are read before anything is stored, so that an impossible text in one leaves the
    // other preference alone too.
    const std::optional<int> period = shownValue(updatePeriodSpin_, updatePeriodTexts, updatePeriodValues);
    const std::optional<int> speed = shownValue(timeSpeedSpin_, timeSpeedTexts, timeSpeedValues);
    if (!period || !speed) {
        IMessageBox(this).showError(loadString(StringId::impossibleValue));
        // The same result as for unchanged rates: nothing was stored.
        return false;
    }
    if (period == preferences_->updatePeriod() && speed == preferences_->timeSpeed()) {
        return false;
    }
    preferences_->setUpdatePeriod(*period);
    preferences_->setTimeSpeed(*speed);
    return true;
}
