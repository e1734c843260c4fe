/*
 * Feeds whole help texts to parseHelpLibrary and checks the panels it cuts, as well as the texts
 * it refuses with IAccessError, such as a blank panel or a repeated number.
 */
#include "platform/windows/help_library.h"

#include <gtest/gtest.h>

#include "platform/base/exception.h"

namespace {

TEST(HelpLibrary, IsCutIntoPanelsOrRefused) {
    EXPECT_EQ(parseHelpLibrary("# comment\n\n@panel 7\r\n# Seven\r\ntext\n@panel 100 \nlast"),
              (HelpPanels{{7, "# Seven\ntext\n"}, {100, "last\n"}}));

    for (const char* text :
         {"", "# only a comment", "stray\n@panel 1\ntext", "@panel\ntext", "@panel 1x\ntext",
          "@panel 99999999999\ntext", "@panel 1\n \n", "@panel 1\ntext\n@panel 1\nagain"}) {
        EXPECT_THROW(parseHelpLibrary(text), IAccessError) << text;
    }
}

}  // namespace
