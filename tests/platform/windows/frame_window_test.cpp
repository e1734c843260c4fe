/*
 * Checks IFrameWindow on a desktop of 1920 by 1080: placing by rectangle, and modal dialogs that
 * are left by an exception or by closing. CommandSpy runs a test's code when a command arrives. As
 * showModally() and run() block, the key press is arranged beforehand, for when the dialog is up.
 */
#include "platform/windows/frame_window.h"

#include <climits>

#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/windows/application.h"
#include "platform/windows/message_box.h"
#include "resources/ids.h"
#include "tests/support/picture.h"
#include "tests/support/sky_fixture.h"
#include "tests/support/user.h"

namespace {

TEST(FrameWindow, KeepsARectangleOnTheDesktopAndBringsOthersOntoIt) {
    // The default size is four fifths of the desktop each way.
    EXPECT_EQ(IFrameWindow("", WindowId::main).handle()->size(), QSize(1536, 864));

    for (const IRectangle rectangle :
         {IRectangle{100, 50, 640, 480}, {-200, -100, 640, 480}, {0, 0, 1920, 1080}}) {
        IFrameWindow frame("", WindowId::main);
        frame.moveSizeTo(rectangle);
        EXPECT_EQ(frame.rect(), rectangle);
        // IRectangle counts from the lower left and Qt from the top: {100, 50, 640, 480} has its
        // top at 1080 - 50 - 480 = 550.
        EXPECT_EQ(frame.handle()->geometry().top(), 1080 - rectangle.bottom - rectangle.height);
    }
    // One starts just past the right edge, one ends just below the desktop, one is too wide, and
    // the sums of the last would overflow an int.
    for (const IRectangle rectangle : {IRectangle{1920, 50, 640, 480},
                                       {0, -480, 640, 480},
                                       {0, 0, 3000, 500},
                                       {INT_MAX, INT_MIN, INT_MAX, INT_MAX}}) {
        IFrameWindow frame("", WindowId::main);
        frame.moveSizeTo(rectangle);
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(frame.handle()->geometry())) << rectangle;
    }
}

TEST(FrameWindow, AnExceptionInADialogEndsEveryRunAndLeavesTheMessageLoop) {
    IFrameWindow frame("", WindowId::main);
    bool wentOnAfterTheDialog = false;
    const CommandSpy opener(&frame, [&](IResourceId) {
        IFrameWindow dialog(WindowId::productInfo, &frame);
        // The exception must come out of showModally(), past the flag below, and then out of
        // run().
        const CommandSpy thrower(&dialog, [](IResourceId) { throw IAccessError("first line\nsecond line"); });
        dialog.showModally();
        wentOnAfterTheDialog = true;
    });
    frame.show();
    // Posted, not sent, so the dialog opens only once run() is handling messages.
    frame.postEvent(Message::command);
    const InNextDialog user([] { press(Qt::Key_Return); });

    try {
        ICurrentApplication::run();
        ADD_FAILURE() << "the loop ended as if nothing had happened";
    } catch (const IAccessError& failure) {
        // Of the two lines in the text, the box shows the first alone.
        EXPECT_EQ(messageFrom([&] { IMessageBox(&frame, "Title").showError(failure.text()); }),
                  "Title: first line");
    }
    EXPECT_FALSE(wentOnAfterTheDialog);
}

TEST(FrameWindow, ADialogThatIsClosingTakesNoFurtherCommand) {
    IFrameWindow frame("", WindowId::main);
    IFrameWindow dialog(WindowId::productInfo, &frame);
    int commands = 0;
    const CommandSpy closer(&dialog, [&](IResourceId) {
        ++commands;
        dialog.close();
        // The spy is still running here; were this command delivered, it would be entered again
        // and commands would exceed 1.
        dialog.sendCommand(DialogCommand::cancel);  // as a key that was typed ahead would
    });
    inDialog([&] { dialog.showModally(); }, [] { press(Qt::Key_Return); });
    EXPECT_EQ(commands, 1);
}

}  // namespace
