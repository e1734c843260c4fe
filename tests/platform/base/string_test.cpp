/*
 * Checks code page conversion both ways; a character without a code becomes a question mark.
 */
#include "platform/base/string.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, ConvertsBothWays) {
    EXPECT_EQ(toUnicode("Bo\x94tes \x80\xC6\xE1\xFF"), u"Boötes Çãß\u00A0");
    EXPECT_EQ(fromUnicode(u"Boötes 星"), "Bo\x94tes ?");
}

}  // namespace
