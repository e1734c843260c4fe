/*
 * Prepares what the tests run in: a scratch directory, links to the built data files, an offscreen
 * Qt screen and a computer's clock moved by hand. useOffscreenDisplay has to come before the Qt
 * application is made, which reads these variables as it starts. linkDataFiles belongs after
 * enterScratchDirectory, as it links into the current directory.
 */
#include "tests/support/environment.h"

#include <atomic>
#include <fstream>
#include <memory>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "platform/base/file.h"

namespace {

// Local seconds since the start of 1970. All fake clocks share them, so a second one would also
// reset the first.
std::atomic<long> fakeSeconds;

}  // namespace

std::filesystem::path binDirectory() {
    return ORVANE_BIN_DIR;
}

int testScale() {
    return qEnvironmentVariable("ORVANE_TEST_SCALE", "1").toInt();
}

void useOffscreenDisplay() {
    // The user's desktop must have no say in what is measured.
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys()) {
        if (name.startsWith("QT_") || name == "XDG_CURRENT_DESKTOP" || name == "DESKTOP_SESSION") {
            qunsetenv(name.toLocal8Bit());
        }
    }
    const QString platform = "offscreen:configfile=" ORVANE_SUPPORT_DIR "/screen_%1x.json";
    qputenv("QT_QPA_PLATFORM", platform.arg(testScale()).toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "default.warning=false");  // about all that an imaginary screen cannot do
}

void enterScratchDirectory() {
    static std::unique_ptr<QTemporaryDir> scratch;
    // The assignment removes the previous directory with all that a test left in it.
    scratch = std::make_unique<QTemporaryDir>();
    std::filesystem::current_path(scratch->path().toStdString());
}

void linkDataFiles() {
    for (const char* name : {"ORVN.DB", "ORVN.CTY", "ORVN.HLP"}) {
        std::filesystem::create_symlink(binDirectory() / name, name);
    }
}

void writeFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::remove(path);  // it may be a link to a built file
    std::ofstream(path, std::ios::binary) << contents;
}

std::string builtDatabase() {
    return readWholeFile(binDirectory() / "ORVN.DB");
}

FakeComputerClock::FakeComputerClock(IDate date, ITime time) {
    // Noon on 1 January 2000 gives 10957 * 86400 + 43200 = 946728000.
    fakeSeconds =
        (date.dayNumber() - IDate(1, 1, 1970).dayNumber()) * ITime::secondsPerDay + time.asSeconds();
    setComputerClock([] { return std::chrono::local_seconds(std::chrono::seconds(fakeSeconds)); });
}

FakeComputerClock::~FakeComputerClock() {
    setComputerClock(nullptr);
}

void FakeComputerClock::advance(long seconds) {
    fakeSeconds += seconds;
}
