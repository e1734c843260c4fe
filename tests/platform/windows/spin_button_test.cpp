/*
 * Checks that a spin button takes a text that is none of its items, and that a step from there
 * lands on the first item going up and on the last going down.
 */
#include "platform/windows/spin_button.h"

#include <gtest/gtest.h>

#include "platform/windows/frame_window.h"
#include "resources/ids.h"

namespace {

TEST(SpinButton, StepsFromAStrangeTextToAnItem) {
    IFrameWindow frame("", WindowId::main);
    IFrameWindow dialog(WindowId::timeRates, &frame);
    ISpinButton spin(ControlId::timeSpeed, &dialog);
    for (const char* text : {"first", "second", "last"}) {
        spin.addAsLast(text);
    }
    spin.refreshText();

    spin.setText("strange");
    EXPECT_EQ(spin.text(), "strange");
    spin.spinUp();
    EXPECT_EQ(spin.text(), "first");
    spin.setText("strange");
    spin.spinDown();
    EXPECT_EQ(spin.text(), "last");
}

}  // namespace
