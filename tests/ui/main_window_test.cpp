/*
 * Runs the whole program window through keys, scroll bars, menus and dialogs, and observes it by
 * its status line, its rotation matrices and pictures of the sky. Key presses change the view at
 * once, so expectView() can follow directly, while the status line is awaited with
 * statusBecomes(). Time passes through the fixture's `computer`, which a test advances by hand.
 * State carries on from step to step within a test, so the order of its lines matters.
 */
#include <cmath>

#include <QApplication>
#include <QFontDialog>

#include "platform/base/file.h"
#include "platform/windows/application.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sky_fixture.h"
#include "tests/support/user.h"

namespace {

class MainWindowTest : public ProgramFixture {
protected:
    /// Reads the view back from the rotations, which only this thread writes.
    static std::pair<long, long> altitudeAndAzimuth() {
        // Takes the angle from its sine and cosine, turns radians into degrees and rounds away the
        // error of the floating-point matrix.
        const auto degrees = [](double sine, double cosine) {
            return std::lround(std::atan2(sine, cosine) * 57.29578);
        };
        // The altitude is 90 less the tilt, so an untilted view reads 90. atan2 gives negative
        // angles for half the circle; adding 360 and taking the remainder turns -14 into 346.
        return {90 - degrees(altitudeRotation[0][2], altitudeRotation[0][0]),
                (degrees(azimuthRotation[1][0], azimuthRotation[0][0]) + 360) % 360};
    }

    void expectView(long altitude, long azimuth) {
        EXPECT_EQ(altitudeAndAzimuth(), std::pair(altitude, azimuth));
    }
};

TEST_F(MainWindowTest, KeysSteerTheViewWithinItsBounds) {
    EXPECT_TRUE(statusBecomes("Alt = 90, Az = 180  -  Local time: 12:00"));
    // Each row starts where the previous one ended. Plain arrows move 1 degree, Page keys and Ctrl
    // with an arrow 15, and other combinations nothing. Steps are cut off at the bounds: 13 times
    // 15 from 178 stops at 0, and 346 plus 15 stops at 360, which reads as 0.
    const struct {
        QKeyCombination key;
        int times;
        long altitude, azimuth;
    } steps[] = {
        {Qt::Key_Up, 1, 90, 180},
        {Qt::Key_Down, 3, 87, 180},
        {Qt::Key_Up, 1, 88, 180},
        {Qt::Key_PageDown, 1, 73, 180},
        {Qt::CTRL | Qt::Key_Down, 1, 58, 180},
        {Qt::CTRL | Qt::Key_Up, 1, 73, 180},
        {Qt::SHIFT | Qt::Key_Up, 1, 73, 180},
        {Qt::CTRL | Qt::Key_PageUp, 1, 73, 180},
        {Qt::ALT | Qt::Key_PageDown, 1, 73, 180},
        {Qt::Key_PageUp, 2, 90, 180},
        {Qt::KeypadModifier | Qt::Key_Left, 2, 90, 178},
        {Qt::CTRL | Qt::Key_Left, 13, 90, 0},
        {Qt::Key_Right, 1, 90, 1},
        {Qt::CTRL | Qt::Key_Right, 23, 90, 346},
        {Qt::CTRL | Qt::Key_Right, 1, 90, 0},
        {Qt::Key_PageDown, 7, 0, 0},
    };
    for (const auto& [key, times, altitude, azimuth] : steps) {
        press(key, times);
        expectView(altitude, azimuth);
    }
    // The bars end a degree short of where the keys reach.
    EXPECT_TRUE(statusBecomes("Alt = 1, Az = 359  -  Local time: 12:00"));
    // The keys go on from the 1 and 359 that the bars settled on, not from the 0 and 360 reached
    // before, hence 2 and 358.
    press({Qt::Key_Up, Qt::Key_Left});
    expectView(2, 358);
}

TEST_F(MainWindowTest, TheViewFollowsEveryMoveOfAScrollBar) {
    QScrollBar* vertical = scrollBar(Qt::Vertical);
    QScrollBar* horizontal = scrollBar(Qt::Horizontal);
    // A click on the arrow at the bar's end moves 1 degree. The one below, 40 pixels from the end,
    // lands beside the slider and moves a page of 15, and a wheel notch moves 3.
    click(vertical, {5, vertical->height() - 5});
    expectView(89, 180);
    click(vertical, {5, vertical->height() - 40});
    expectView(74, 180);
    turnWheel(vertical, -1);
    expectView(71, 180);
    // At azimuth 180 the slider stands in the middle of the bar, so the drag has to start from the
    // centre to grab it.
    drag(horizontal, horizontal->rect().center(), {1, 5});
    expectView(71, 0);

    // The key must continue from where the drag ended, at 0, and not from the azimuth before it.
    press(Qt::Key_Right);
    EXPECT_TRUE(statusBecomes("Alt = 71, Az = 1  -  Local time: 12:00"));
}

TEST_F(MainWindowTest, AnyUseOfAScrollBarTakesTheKeysBackFromTheMenuBar) {
    QScrollBar* vertical = scrollBar(Qt::Vertical);
    const std::function<void()> uses[] = {
        [&] {
            click(vertical, {5, 5});
        },  // moves nothing: the bar is at its end
        [&] { click(vertical); },
        [&] { turnWheel(vertical, -1); },
    };
    // Grows by one with each use. If the menu bar still had the keyboard, Right would move along
    // the menus and the azimuth would lag behind.
    long azimuth = 180;
    for (const auto& use : uses) {
        press(Qt::Key_Alt);
        ASSERT_FALSE(canvas().handle()->hasFocus());
        use();
        press(Qt::Key_Right);
        EXPECT_EQ(altitudeAndAzimuth().second, ++azimuth);
    }
}

TEST_F(MainWindowTest, ZoomStopsFourStepsInAndTwoStepsOut) {
    const auto available = [&] {
        return std::pair(menuItem(CommandId::zoomIn)->isEnabled(), menuItem(CommandId::zoomOut)->isEnabled());
    };
    press(Qt::Key_Z, 3);
    EXPECT_EQ(available(), std::pair(true, true));
    press(Qt::Key_Z);
    EXPECT_EQ(available(), std::pair(false, true));
    // The fourth step in is the last, so another Z must leave the picture exactly as it is.
    const Picture closest = sky();
    press(Qt::Key_Z);
    EXPECT_TRUE(sky() == closest);

    // Five steps out from four in end at one step out, where both directions are open. The menu
    // then takes the second and last step.
    press(Qt::SHIFT | Qt::Key_Z, 5);
    EXPECT_EQ(available(), std::pair(true, true));
    menu(Qt::Key_V, Qt::Key_O);
    EXPECT_EQ(available(), std::pair(true, false));
    press(Qt::SHIFT | Qt::Key_Z);
    // Each step scales by 1.5, and two steps out divide the width of 1080 by 2.25, giving 480. The
    // extra key press before this must not shrink it further.
    EXPECT_NEAR(sky().litArea().width, 1080 / 2.25, 6);
}

TEST_F(MainWindowTest, TheClockRunsBehindADialogAtTheChosenRatesUnlessFrozen) {
    inDialog([] { menu(Qt::Key_T, Qt::Key_R); },
             [] {
                 press(Qt::Key_Down, 5);
                 press({Qt::Key_Tab, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
             });
    inDialog([] { menu(Qt::Key_H, Qt::Key_P); },
             [&] {
                 // The key belongs to the dialog: the status must still say Alt = 90, although the
                 // clock goes on running behind it.
                 press(Qt::Key_PageDown);
                 for (const char* time : {"12:05", "12:10"}) {
                     computer.advance(5);
                     EXPECT_TRUE(statusBecomes(std::string("Alt = 90, Az = 180  -  Local time: ") + time));
                 }
                 press(Qt::Key_Escape);
             });

    EXPECT_FALSE(menuItem(CommandId::thaw)->isEnabled());
    menu(Qt::Key_T, Qt::Key_F);
    EXPECT_FALSE(menuItem(CommandId::freeze)->isEnabled());
    // Nothing of this may show while the clock is frozen. Down then forces a new status text, so
    // 12:10 can't be just a line that hasn't been refreshed.
    computer.advance(100);
    press(Qt::Key_Down);
    EXPECT_TRUE(statusBecomes("Alt = 89, Az = 180  -  Local time: 12:10"));

    menu(Qt::Key_T, Qt::Key_T);
    EXPECT_TRUE(menuItem(CommandId::freeze)->isEnabled());
    // After the thaw the clock goes on from 12:10 to 12:11. The 100 that passed while frozen
    // aren't made up for.
    computer.advance(1);
    EXPECT_TRUE(statusBecomes("Alt = 89, Az = 180  -  Local time: 12:11"));
}

TEST_F(MainWindowTest, ANewPlaceKeepsTheInstantAndANewTimeIsThatPlaces) {
    inDialog([] { menu(Qt::Key_S, Qt::Key_L); },
             [] {
                 press({Qt::Key_End, Qt::Key_Return});  // Zurich
             });
    // Noon at -7:00 is 19:00 in universal time, which is 20:00 at +1:00.
    EXPECT_TRUE(statusBecomes("Alt = 90, Az = 180  -  Local time: 20:00"));
    EXPECT_FALSE(location.isChanged());
    const Picture atEight = sky();

    // Nine o'clock summer time is the same instant.
    inDialog([] { menu(Qt::Key_T, Qt::Key_S); },
             [] {
                 // Puts the hour up from 20 to 21 and switches summer time on; the two cancel out,
                 // so the sky must be identical.
                 click(control(ControlId::hour));
                 press(Qt::Key_Up);
                 click(control(ControlId::daylightSaving), {5, 10});
                 press(Qt::Key_Return);
             });
    EXPECT_TRUE(statusBecomes("Alt = 90, Az = 180  -  Local time: 21:00"));
    EXPECT_EQ(location.daylightSaving(), 1);
    EXPECT_TRUE(sky() == atEight);
}

TEST_F(MainWindowTest, AChosenFontShowsAndKeepsTheAttributeThatTheDialogLacks) {
    switchEverythingOn(preferences);
    preferences.font().outline = true;
    // The canvas has to draw with these settings before the picture is taken, or the comparison
    // after Escape would fail.
    canvas().applyPreferences(preferences);
    canvas().setFont(preferences.font());
    const Picture before = sky();

    // Escape has to come first, because Return changes the font and the sky would no longer match
    // `before`.
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        inDialog([] { menu(Qt::Key_S, Qt::Key_F); },
                 [answer] {
                     auto& dialog = dynamic_cast<QFontDialog&>(*QApplication::activeModalWidget());
                     EXPECT_EQ(titleOf(&dialog), "O r v a n e - Set font");
                     dialog.setCurrentFont(QFont("DejaVu Serif", 20, QFont::Bold));
                     press(answer);
                 });
        EXPECT_EQ(sky() == before, answer == Qt::Key_Escape);
    }
    // The font dialog has no setting for outline, so its value must be carried over from the old
    // font when the new one is stored.
    const IFont& font = preferences.font();
    EXPECT_EQ(std::tuple(font.name, font.pointSize, font.bold, font.outline),
              std::tuple("DejaVu Serif", 20, true, true));
}

TEST_F(MainWindowTest, TheFontDialogOpensOnTheFontInUse) {
    for (const bool bold : {false, true}) {
        IFont& font = preferences.font();
        font.name = "DejaVu Sans";
        font.bold = font.strikeout = bold;
        const IFont before = font;
        // Confirming without a choice hands back the font that the dialog opened with, so a name,
        // size or style lost on the way in would show as a difference.
        inDialog([] { menu(Qt::Key_S, Qt::Key_F); }, [] { press(Qt::Key_Return); });
        EXPECT_EQ(font, before);
    }
}

TEST_F(MainWindowTest, SavingSaysWhetherItWorked) {
    const auto saveLocation = [] { menu(Qt::Key_F, Qt::Key_L); };
    const auto savePreferences = [] { menu(Qt::Key_F, Qt::Key_P); };
    window->moveSizeTo({10, 20, 700, 500});
    EXPECT_EQ(messageFrom(saveLocation), "O r v a n e: Location data has been saved.");
    EXPECT_EQ(messageFrom(savePreferences), "O r v a n e: User preferences have been saved.");
    const std::string saved = readWholeFile("ORVN.INI");
    EXPECT_NE(saved.find("LAT=\"40:06\""), std::string::npos);
    // The width of 700 is 0x2BC, stored as four bytes with the lowest first. The raw string holds
    // the backslashes as they stand in the file.
    EXPECT_NE(saved.find(R"(WINWD="\xBC\x02\x00\x00")"), std::string::npos);

    // Replaces the profile with text that isn't one, which must make both commands report failure
    // instead of success.
    writeFile("ORVN.INI", "a letter");
    EXPECT_EQ(messageFrom(saveLocation), "O r v a n e: Unable to write to ORVN.INI");
    EXPECT_EQ(messageFrom(savePreferences), "O r v a n e: Unable to write to ORVN.INI");
}

TEST_F(MainWindowTest, EndsOnlyAfterConfirmationAndSavesNothing) {
    EXPECT_EQ(messageFrom([] { press(Qt::Key_F3); }, Qt::Key_Escape),
              "O r v a n e: Do you wish to end Orvane?");
    // Lets a close that might still be waiting in the queue take effect before the window is
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(window->handle()->isVisible());

    window->handle()->close();
    // The question appears once the event loop runs. Return confirms it, and the loop has to end
    // for this call to come back.
    inDialog(ICurrentApplication::run, [] { press(Qt::Key_Return); });
    EXPECT_FALSE(std::filesystem::exists("ORVN.INI"));
}

TEST_F(MainWindowTest, CloseRequestsThatArriveTogetherAreAskedAboutOnce) {
    window->handle()->close();
    window->handle()->close();
    // Both requests are waiting by now and are handled in this one call, while the first question
    // is still open.
    inDialog([] { QApplication::processEvents(); },
             [&] {
                 const QList<QDialog*> boxes = window->handle()->findChildren<QDialog*>();
                 EXPECT_EQ(boxes.size(), 1);
                 // Closes whatever boxes there are, even if the count was wrong, so that a failure
                 // doesn't leave the test waiting in a modal dialog.
                 for (QDialog* box : boxes) {
                     box->close();
                 }
             });
    // After the first question is dismissed, a new request must be able to ask again.
    EXPECT_EQ(messageFrom([] { press(Qt::Key_F3); }, Qt::Key_Escape),
              "O r v a n e: Do you wish to end Orvane?");
}

TEST_F(MainWindowTest, TheSkyHoldsThePointerOnlyWhileTheButtonIsDown) {
    // The drag ends outside the canvas, so the check in the middle shows that the pointer is held
    // even there.
    drag(canvas().handle(), {50, 50}, {-20, -20}, [&] { EXPECT_TRUE(canvas().hasPointerCaptured()); });
    EXPECT_FALSE(canvas().hasPointerCaptured());

    // The menu opens with the button still down and swallows its release, so the capture has to
    // end without that event.
    drag(canvas().handle(), {50, 300}, {60, 300}, [] { press(Qt::ALT | Qt::Key_F); });
    EXPECT_FALSE(canvas().hasPointerCaptured()) << "the menu took the button's release";
}

}  // namespace
