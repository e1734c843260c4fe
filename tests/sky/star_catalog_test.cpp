/*
 * Builds star databases byte by byte and checks what StarCatalog reads from them or refuses. A
 * database is three sections in a row, for stars, constellation lines and deep-sky objects, each
 * with a header that gives its length. The last test loads ORVN.DB from the current directory in a
 * process of its own, because a failure there shows a message and ends the program.
 */
#include "sky/star_catalog.h"

#include <iostream>

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "tests/support/environment.h"
#include "tests/support/user.h"

using namespace std::string_literals;

namespace {

// The bytes are spelled out here, so that the loader is not tested against its own record types.

std::string header(std::uint32_t length) {
    std::string bytes;
    // The lowest byte goes first, so a length of 30 becomes 1E 00 00 00. With the four bytes added
    // below, a header has 8.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(length >> shift);
    }
    return bytes + "rsvd";
}

std::string section(const std::string& records) {
    // The length includes the header, so an empty section gives 8.
    return header(8 + records.size()) + records;
}

// These are doubles with the lowest byte first. The s suffix keeps the zero bytes, at which a
// plain literal would end.
const std::string one = "\0\0\0\0\0\0\xF0\x3F"s;
const std::string minusHalf = "\0\0\0\0\0\0\xE0\xBF"s;
const std::string minusTwo = "\0\0\0\0\0\0\0\xC0"s;
// 22 bytes: right ascension, declination, the magnitude as 16 bits, where FF6E is -146, and four
// more.
const std::string star = one + minusHalf + "\x6E\xFFrsvd";
// Holds nothing but the end marker, a pair whose first number is -2. A -2 in second place does not
// count as one.
const std::string lines = section(minusTwo + one);
const std::string none = section("");

TEST(StarCatalog, ReadsRecordsWhereverTheyLie) {
    // The three bytes after the end marker are allowed, and they put the deep-sky section at
    // offset 52 + 43 = 95, so its numbers lie unaligned.
    const StarCatalog catalog(section(star + star) + section(one + minusHalf + minusTwo + one + "odd") +
                              section("rsvdM31     " + minusHalf + one));
    ASSERT_EQ(catalog.starCount(), 2);
    EXPECT_EQ(catalog.stars()[1].rightAscension, 1.0);
    EXPECT_EQ(catalog.stars()[1].declination, -0.5);
    EXPECT_EQ(catalog.stars()[1].magnitude, -146);
    EXPECT_EQ(catalog.constellationLines()->declination, -0.5);
    ASSERT_EQ(catalog.deepSkyCount(), 1);
    EXPECT_EQ(std::string(catalog.deepSkyObjects()->name.data(), 8), "M31     ");
    EXPECT_EQ(catalog.deepSkyObjects()->declination, 1.0);

    EXPECT_EQ(StarCatalog(none + lines + none).starCount(), 0);
    // More stars than a 16-bit count could hold.
    EXPECT_EQ(StarCatalog(section(std::string(22UL * 70000, '\0')) + lines + none).starCount(), 70000);
}

TEST(StarCatalog, RefusesWhatDoesNotFit) {
    // In the last row, 0xFFFFFFF8 added in 32 bits to the section's offset of 8 would wrap round
    // to 0.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"half a header", none + lines + "\x08\0\0\0"s},
        {"two sections", none + lines},
        {"a byte too many", none + lines + none + "x"},
        {"a broken star", section(star + "x") + lines + none},
        {"a broken deep-sky record", none + lines + section(std::string(27, 'x'))},
        {"no end marker", none + section(one + minusTwo) + none},
        {"half an end marker", none + section(one + one + minusTwo) + none},
        {"a length below the header's", header(0) + lines + none},
        {"a length that wraps around", none + header(0xFFFFFFF8) + minusTwo + one + none},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_THROW(StarCatalog{bytes}, CorruptDatabase) << what;
    }
}

/// For a process of its own, in which `prepare` puts the file in place.
void loadAndPrintTheMessage(void (*prepare)()) {
    enterScratchDirectory();
    prepare();
    // The box opens while the catalog is being made, so the answer to it must be arranged
    // beforehand.
    const InNextDialog user([] {
        const auto& box = dynamic_cast<const QMessageBox&>(*QApplication::activeModalWidget());
        std::cerr << titleOf(&box) << ": " << box.text().toStdString() << '\n';
        press(Qt::Key_Return);
    });
    const StarCatalog catalog;
}

TEST(StarCatalogDeathTest, SaysWhatIsWrongAndEndsWithStatus1) {
    const std::pair<void (*)(), std::string> cases[] = {
        {[] {}, R"(Cannot open star database file "ORVN.DB")"},
        {[] { writeFile("ORVN.DB", none + lines); }, R"(Star database file "ORVN.DB" is corrupted)"},
        {[] { std::filesystem::create_directory("ORVN.DB"); },
         R"(Failure reading star database file "ORVN.DB")"},
    };
    for (const auto& [prepare, message] : cases) {
        // Matches the child's error output, to which the text of the box has been copied.
        EXPECT_EXIT(loadAndPrintTheMessage(prepare), testing::ExitedWithCode(1),
                    "O r v a n e: " + message + ".  Program terminating.");
    }
}

}  // namespace
