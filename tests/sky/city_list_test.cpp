/*
 * Checks how CityEntry judges a single line and how CityList picks its cities from ORVN.CTY in the
 * current directory. Each list test first puts its own file there, or a pipe, or nothing, and then
 * makes a list.
 */
#include "sky/city_list.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "sky/city_entry.h"
#include "tests/support/environment.h"
#include "tests/support/user.h"

namespace {

TEST(CityEntry, IsValidOnlyIfEveryColumnIs) {
    const std::pair<const char*, bool> cases[] = {
        {"Kelvo, Colorado           -105:10  40:06  -7:00", true},
        {"Kelvo, Colorado            180:00  40:06 5", true},
        {"Kelvo, Colorado           -105:10  40:06  -7:00 and a remark", true},
        {"Kelvo, Colorado           -105:10  40:06 ", false},
        {"#elvo, Colorado           -105:10  40:06  -7:00", false},
        {" \t                        -105:10  40:06  -7:00", false},
        {"Kelvo, Colorado          \t-105:10  40:06  -7:00", false},
        {"Kelvo, Colorado           -105:10\t 40:06  -7:00", false},
        {"Kelvo, Colorado           -105:10  40:06\t -7:00", false},
        {"Kelvo, Colorado            180:01  40:06  -7:00", false},
        {"Kelvo, Colorado           -105:10  90:06  -7:00", false},
        {"Kelvo, Colorado           -105:10  40:06  13:00", false},
        {"", false},
    };
    for (const auto& [line, valid] : cases) {
        EXPECT_EQ(CityEntry(line).isValid(), valid) << line;
    }
}

TEST(CityList, KeepsTheFirstHundredValidLines) {
    std::string file = "# comment\n\nrubbish\nShort line, CRLF                1      2 3\r\n";
    for (int number = 100; number < 250; ++number) {
        file += "City " + std::to_string(number) + "                  -105:10  40:06  -7:00 remark\n";
    }
    writeFile("ORVN.CTY", file);

    const CityList cities;
    EXPECT_EQ(cities.count(), 100);
    CityList::Cursor cursor(cities);
    // The carriage return is gone, and the short line is padded with blanks.
    EXPECT_EQ(cities.elementAt(cursor), "Short line, CRLF                1      2 3     ");
    for (int i = 1; i < 100; ++i) {
        cursor.setToNext();
    }
    // The short line is the first of the hundred, so 99 steps lead to the 99th numbered city, 100
    // + 98 = 198. Its remark is cut off.
    EXPECT_EQ(cities.elementAt(cursor), "City 198                  -105:10  40:06  -7:00");
    cursor.setToNext();
    EXPECT_FALSE(cursor.isValid());
    EXPECT_EQ(cities.elementAt(cursor), "");
}

TEST(CityList, SpendsNoMemoryOnWhatFollowsTheHundredthCity) {
    const auto peakKibibytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    std::string file;
    for (int i = 0; i < 100; ++i) {
        file += "Kelvo, Colorado           -105:10  40:06  -7:00\n";
    }
    writeFile("ORVN.CTY", file);
    // Stretches the file to 256 MiB with zero bytes. The hundred lines before them already fill
    // the list.
    std::filesystem::resize_file("ORVN.CTY", 256 << 20);

    const long before = peakKibibytes();
    EXPECT_EQ(CityList().count(), 100);
    // The peak never falls, so the difference is what the list added to it. It must stay below 32
    // MiB, an eighth of the file.
    EXPECT_LT(peakKibibytes() - before, 32 << 10);
}

TEST(CityList, DoesNotWaitForAPipe) {
    // Opening a pipe to read normally blocks until a writer comes, and here none does, so a plain
    // open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo("ORVN.CTY", 0600), 0);
    EXPECT_EQ(CityList().count(), 0);
}

TEST(CityList, ReportsAMissingFileAndStaysEmpty) {
    EXPECT_EQ(messageFrom([] { EXPECT_EQ(CityList().count(), 0); }),
              R"(O r v a n e: Cannot open city file "ORVN.CTY".)");
}

}  // namespace
