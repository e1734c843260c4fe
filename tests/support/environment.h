#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

/// Where the build has put the program and its three data files.
std::filesystem::path binDirectory();

/// Pixels to a pel on the imaginary screen: 1, or 2 if the environment variable ORVANE_TEST_SCALE says so.
int testScale();

/// Has Qt use an imaginary screen of 1920 by 1080 pels, which makes a degree of the sky 6 pels.
void useOffscreenDisplay();

/// Makes an empty directory the current one. It is removed when the next is made, or the process ends.
void enterScratchDirectory();

/// Links the built data files into the current directory.
void linkDataFiles();

void writeFile(const std::filesystem::path& path, std::string_view contents);

/// The bytes of the database that the build has made.
std::string builtDatabase();

/// Stands in for the computer's clock while it lives. It moves only when told to.
class FakeComputerClock {
public:
    explicit FakeComputerClock(IDate date = IDate(1, 1, 2000), ITime time = ITime(12, 0, 0));
    FakeComputerClock(const FakeComputerClock&) = delete;
    FakeComputerClock& operator=(const FakeComputerClock&) = delete;
    ~FakeComputerClock();

    void advance(long seconds);
};
