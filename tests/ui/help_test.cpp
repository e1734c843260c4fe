/*
 * Asks for help from keys, menus and dialog buttons and reads the first line of the text that
 * appears. The fixture attaches a help window to the program's main window, but requests show
 * nothing until a test adds a library. headingAfter() does a whole round trip: it makes the
 * request, waits for the focus, reads the heading, closes the help and reactivates the previous
 * window, so requests can follow one another even inside an open dialog.
 */
#include <QApplication>
#include <QTextBrowser>

#include "platform/base/exception.h"
#include "platform/windows/help_window.h"
#include "tests/support/program_fixture.h"
#include "tests/support/user.h"

namespace {

class Help : public ProgramFixture {
protected:
    /// Null unless the help window is open.
    static QTextBrowser* browser() {
        for (const QWidget* candidate : QApplication::topLevelWidgets()) {
            // A closed help window may still exist with its browser in it, so being found isn't
            // enough: it must be visible.
            if (auto* found = candidate->findChild<QTextBrowser*>(); found != nullptr && found->isVisible()) {
                return found;
            }
        }
        return nullptr;
    }

    /// The first line of the help that `request` brings up, which is then closed with Escape.
    static std::string headingAfter(const std::function<void()>& request) {
        QWidget* before = QApplication::activeWindow();
        request();
        if (browser() == nullptr) {
            return "no help";
        }
        // Escape goes to whatever has the focus, so pressing it too early could close the dialog
        // underneath instead of the help.
        EXPECT_TRUE(waitUntil([] { return browser()->hasFocus(); }));
        std::string heading = browser()->toPlainText().section('\n', 0, 0).toStdString();
        press(Qt::Key_Escape);
        EXPECT_EQ(browser(), nullptr);
        // Puts the earlier window back in front, so that the caller's next keys reach it.
        showAndActivate(before);
        return heading;
    }

    // As a member of the derived fixture it is destroyed before the inherited window that it
    // points to.
    IHelpWindow help{WindowId::main, &*window};
};

TEST_F(Help, EveryRequestLeadsToItsPanel) {
    help.addLibraries("ORVN.HLP");
    EXPECT_EQ(headingAfter([] { press(Qt::Key_F1); }), "Orvane");
    EXPECT_EQ(headingAfter([] { menu(Qt::Key_H, Qt::Key_G); }), "Orvane");
    EXPECT_EQ(headingAfter([] { menu(Qt::Key_H, Qt::Key_K); }), "Keys");
    EXPECT_EQ(headingAfter([] { menu(Qt::Key_H, Qt::Key_U); }), "Using help");
    // Up in the freshly opened File menu wraps round to its last item, and F1 then explains that
    // item instead of the program.
    EXPECT_EQ(headingAfter([] { press({Qt::ALT | Qt::Key_F, Qt::Key_Up, Qt::Key_F1}); }), "Close");
    // Down must steer the sky again, from 90 to 89. An open menu would have taken the key and left
    // the status as it was.
    press(Qt::Key_Down);
    EXPECT_TRUE(statusBecomes("Alt = 89, Az = 180  -  Local time: 12:00"))
        << "the menu has kept the keyboard";

    const struct {
        Qt::Key submenu, item;
        IResourceId button;
        const char* heading;
    } dialogs[] = {
        {Qt::Key_S, Qt::Key_L, ControlId::locationHelp, "Location"},
        {Qt::Key_T, Qt::Key_S, ControlId::dateTimeHelp, "Set local date/time"},
        {Qt::Key_T, Qt::Key_R, ControlId::timeRatesHelp, "Set time rates"},
        {Qt::Key_S, Qt::Key_S, ControlId::starParametersHelp, "Set star parameters"},
        {Qt::Key_V, Qt::Key_S, ControlId::selectObjectsHelp, "Select objects"},
    };
    for (const auto& dialog : dialogs) {
        inDialog([&] { menu(dialog.submenu, dialog.item); },
                 [&] {
                     EXPECT_EQ(headingAfter([] { press(Qt::Key_F1); }), dialog.heading);
                     EXPECT_EQ(headingAfter([&] { click(control(dialog.button)); }), dialog.heading);
                     // A help button that kept the focus after a click would receive the user's
                     // next Return or Space.
                     EXPECT_FALSE(control(dialog.button)->hasFocus());
                     // The keyboard route to the same button: Right moves from Cancel to Help, and
                     // Return presses it.
                     control(DialogCommand::cancel)->setFocus();
                     EXPECT_EQ(headingAfter([] { press({Qt::Key_Right, Qt::Key_Return}); }), dialog.heading);
                     press(Qt::Key_Escape);
                 });
    }
}

TEST_F(Help, WithoutALibraryRequestsComeToNothing) {
    // Neither call leaves a usable library behind, so the requests that follow must end quietly,
    // without a window.
    EXPECT_THROW(help.addLibraries("ABSENT.HLP"), IException);
    EXPECT_THROW(help.addLibraries("ORVN.CTY"), IException);
    EXPECT_EQ(headingAfter([] { press(Qt::Key_F1); }), "no help");
    EXPECT_EQ(headingAfter([] { menu(Qt::Key_H, Qt::Key_K); }), "no help");
}

TEST_F(Help, OpensNoOtherFile) {
    // Both the picture and the text file really exist, so if they don't appear it isn't because
    // they couldn't be found.
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save("red.png"));
    writeFile("other.txt", "another file");
    writeFile("ORVN.HLP", "@panel 100\n[link](other.txt)\n\n![picture](red.png)\n");
    help.addLibraries("ORVN.HLP");

    press(Qt::Key_F1);
    ASSERT_NE(browser(), nullptr);
    ASSERT_TRUE(waitUntil([] { return browser()->hasFocus(); }));
    // The picture is pure red, so a single pixel of that colour would mean that it had been
    // loaded.
    EXPECT_EQ(countPixels(browser()->grab().toImage(), 0xFF0000), 0);
    // Tab selects the link and Return follows it. The text must still begin with the panel's own
    // word and not with "another file".
    press({Qt::Key_Tab, Qt::Key_Return});
    EXPECT_TRUE(browser()->toPlainText().startsWith("link"));
}

}  // namespace
