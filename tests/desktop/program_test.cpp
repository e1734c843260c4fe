/*
 * Works the built program from outside, by keys sent to its real windows, and judges it by titles,
 * colours counted in the sky, exit status and ORVN.INI. The data files have to be in the current
 * directory before the program starts, and a test that leaves some out expects error boxes
 * instead. start() goes on only when white has appeared, so later counts see a drawn sky. The last
 * two tests take the display away, during the run or from the outset, and expect status 1.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "sky/program_profile.h"
#include "tests/desktop/desktop.h"
#include "tests/support/environment.h"
#include "tests/support/picture.h"

namespace {

class OnTheDesktop : public testing::Test {
protected:
    void start() {
        desktop.startProgram();
        window = desktop.nextWindow();
        awaitColor(Color::white);
    }

    void awaitColor(Color color) {
        // Each try takes a new picture of the screen, so this also waits out a redraw that is
        // still under way.
        Desktop::await("a colour in the sky", [&] { return count(color) > 200; });
    }

    int count(Color color) { return countPixels(desktop.skyOf(window), rgb(color)); }

    void closeWith(const QString& keys) {
        desktop.xdotool("key " + keys);
        // The keys raise a box first; without this wait the Return could still go to the main
        // window.
        desktop.nextWindow(window);
        desktop.xdotool("key Return");
        EXPECT_EQ(desktop.exitStatus(), 0);
    }

    Desktop desktop;
    QString window;
};

TEST_F(OnTheDesktop, ShowsStarsFollowsKeysAndCloses) {
    linkDataFiles();
    start();
    EXPECT_EQ(desktop.titleOf(window), "O r v a n e");
    EXPECT_GT(count(Color::black), 500'000);
    EXPECT_GT(count(Color::blue), 1000);
    EXPECT_EQ(count(Color::brown), 0);

    // Next is X's name for Page Down. Brown was absent before, so its appearance shows that the
    // keys moved the view.
    desktop.xdotool("key Next Next Next Next Next");
    awaitColor(Color::brown);

    // Alt+F4 is the window manager's close.
    desktop.dialog(window, "alt+F4", "Escape");
    // Escape declined the first attempt, so the program still runs and the same key can now be
    // confirmed.
    closeWith("alt+F4");
    EXPECT_FALSE(std::filesystem::exists("ORVN.INI"));
}

TEST_F(OnTheDesktop, WhatWasSavedIsInForceAfterARestart) {
    linkDataFiles();
    start();
    EXPECT_EQ(count(Color::deepCyan), 0);
    // --sync waits until the window manager has made the change, so that the geometry read later
    // is the new one.
    desktop.xdotool("windowsize --sync " + window + " 900 700 windowmove --sync " + window + " 40 30");
    EXPECT_EQ(desktop.dialog(window, "alt+s l", "End Return"), "O r v a n e - Location");
    desktop.dialog(window, "alt+v s", "Tab Tab Tab space Tab Tab Tab space Return");
    desktop.dialog(window, "alt+s s", "Down Tab Right Return");
    awaitColor(Color::deepCyan);
    desktop.dialog(window, "alt+f l", "Return");
    desktop.dialog(window, "alt+f p", "Return");
    const QRect geometry = desktop.geometryOf(window);
    closeWith("F3");
    const std::string saved = readWholeFile("ORVN.INI");
    EXPECT_THAT(saved, testing::HasSubstr("CITY=\"Zurich, Switzerland      \""));
    EXPECT_EQ(ProfileReader().integer(StringId::limitingMagnitudeKey), 590);
    EXPECT_EQ(ProfileReader().integer(StringId::starSizesKey), 0x60001);

    start();
    awaitColor(Color::deepCyan);
    EXPECT_EQ(count(Color::blue), 0);
    EXPECT_EQ(desktop.geometryOf(window), geometry);
    // With the file gone, the next saves must write it wholly from what the program holds in
    // memory. Text equal to the first file shows that the saved settings came through the restart.
    std::filesystem::remove("ORVN.INI");
    desktop.dialog(window, "alt+f l", "Return");
    desktop.dialog(window, "alt+f p", "Return");
    closeWith("F3");
    EXPECT_EQ(readWholeFile("ORVN.INI"), saved);
}

TEST_F(OnTheDesktop, GoesOnWithoutCitiesAndHelp) {
    writeFile("ORVN.DB", builtDatabase());
    desktop.startProgram();
    for (const char* title : {"O r v a n e", "O r v a n e   H e l p"}) {
        // Passing the last window keeps one box from being taken for the next. In the first round
        // it is empty, so the first window counts.
        window = desktop.nextWindow(window);
        EXPECT_EQ(desktop.titleOf(window), title);
        desktop.xdotool("key Return");
    }
    window = desktop.nextWindow(window);
    awaitColor(Color::blue);
    closeWith("F1 F3");
}

TEST(WhenTheDisplayGoesAway, TheProgramEndsWithStatus1) {
    // Idle, drawing, and in a dialog.
    for (const QString keys : {"Up", "--repeat 50 --delay 1 Right", "alt+s l"}) {
        SCOPED_TRACE(keys.toStdString());
        // Each round needs a new directory: an openbox-is-ready left by the last one would end the
        // wait for the window manager too early.
        enterScratchDirectory();
        linkDataFiles();
        Desktop desktop;
        desktop.startProgram();
        const QString window = desktop.nextWindow();
        desktop.xdotool("key " + keys);
        // Only the third case opens a dialog, which must be up before the display goes.
        if (keys.startsWith("alt")) {
            desktop.nextWindow(window);
        }
        // By default this signal kills, and exitStatus() would then raise, so status 1 also shows
        // that the program outlives it.
        desktop.signalProgram(SIGPIPE);  // as if the server had gone in the middle of a write
        desktop.stopServer();
        EXPECT_EQ(desktop.exitStatus(), 1);
    }
}

TEST(WithoutADisplay, TheProgramSaysWhy) {
    linkDataFiles();
    const std::string noDisplay = "orvane: cannot connect to a display\n";
    const std::string noPlugin = "orvane: cannot find the Qt platform plugin \"absent\"\n";
    // Qt tries plugins separated by semicolons in turn, so the last case fails twice and gives
    // both reasons in that order.
    const std::pair<const char*, std::string> cases[] = {
        {"", noDisplay}, {"absent", noPlugin}, {"absent;xcb", noPlugin + noDisplay}};
    for (const auto& [plugins, reason] : cases) {
        QProcess program;
        QProcessEnvironment environment;
        // The environment starts out empty, so no display variable of the machine's own session
        // reaches the program.
        environment.insert("DISPLAY", "");
        environment.insert("QT_QPA_PLATFORM", plugins);
        program.setProcessEnvironment(environment);
        program.start(QString::fromStdString(binDirectory() / "orvane"), {});
        ASSERT_TRUE(program.waitForFinished(-1));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), reason);
    }
}

}  // namespace
