/*
 * Turns the steps of a test into Qt mouse, key and wheel events and reads back what the widgets
 * show. Mouse events go to the native window that holds the widget, keys to an open popup or else
 * to the focus window, so a window needs the keyboard before anything is pressed or typed. A modal
 * dialog keeps its caller waiting, so its script is run by a timer that must be started before the
 * dialog is opened. Once the dialog has gone, the window that was active before gets the keyboard
 * back.
 */
#include "tests/support/user.h"

#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/windows/thread.h"

namespace {

constexpr int patienceMs = 120'000;

QWindow* keyboardWindow() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr ? popup->windowHandle() : QApplication::focusWindow();
}

void mouse(QTest::MouseAction action, QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers held = {}) {
    // A null point means the middle of the widget. As (0, 0) is the null point, it stands for the
    // middle too, not for the top left corner.
    const QPoint place = widget->mapTo(widget->window(), at.isNull() ? widget->rect().center() : at);
    QTest::mouseEvent(action, widget->window()->windowHandle(),
                      action == QTest::MouseMove ? Qt::NoButton : button, held, place);
}

/// What a window manager does when a dialog has gone.
void giveKeyboardBack(QWidget* window) {
    if (window != nullptr && window->isVisible()) {
        showAndActivate(window);
    }
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patienceMs);
    // The condition is tested before the deadline and before any event is handled, so one that
    // already holds costs no time.
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(1);
    }
    return true;
}

void showAndActivate(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(waitUntil([window] { return QApplication::focusWindow() == window->windowHandle(); }));
}

void press(QKeyCombination key, int times) {
    for (int i = 0; i < times; ++i) {
        // Looked up again for each key, since the key before may have opened or closed a menu or a
        // dialog.
        ASSERT_NE(keyboardWindow(), nullptr);
        QTest::keyClick(keyboardWindow(), key.key(), key.keyboardModifiers());
    }
}

void press(std::initializer_list<QKeyCombination> keys) {
    for (const QKeyCombination key : keys) {
        press(key);
    }
}

void type(std::string_view text) {
    for (const char character : text) {
        QTest::keyClick(keyboardWindow(), character);
    }
}

void click(QWidget* widget, QPoint at, Qt::KeyboardModifiers held) {
    mouse(QTest::MouseClick, widget, at, Qt::LeftButton, held);
}

void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
    mouse(QTest::MouseDClick, widget, at, button);
}

void drag(QWidget* widget, QPoint from, QPoint to, const std::function<void()>& whileHeld) {
    mouse(QTest::MousePress, widget, from);
    mouse(QTest::MouseMove, widget, to);
    whileHeld();
    mouse(QTest::MouseRelease, widget, to);
}

void turnWheel(QWidget* widget, int notches) {
    const QPoint at = widget->rect().center();
    QWheelEvent event(at, widget->mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QWidget* control(IResourceId id) {
    // A control is found by its object name, which is its id in decimal. This needs a modal window
    // to be open.
    return QApplication::activeModalWidget()->findChild<QWidget*>(QString::number(id.value()));
}

std::string textOf(IResourceId id) {
    return control(id)->property("text").toString().toStdString();
}

bool isChecked(IResourceId id) {
    return control(id)->property("checked").toBool();
}

std::string titleOf(const QWidget* window) {
    return window->windowTitle().toStdString();
}

InNextDialog::InNextDialog(std::function<void()> script) {
    ICurrentThread::initializeGUI();
    // The modal window already open, if there is one, is remembered here, so that a nested dialog
    // is not confused with the one beneath it.
    timer_.callOnTimeout([this, before = QApplication::activeModalWidget(), run = std::move(script)] {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || dialog == before || QApplication::focusWindow() != dialog->windowHandle()) {
            return;
        }
        // Stopped before the script runs, because the script may handle events itself, in
        // waitUntil or a nested dialog, and another tick would start it again.
        timer_.stop();
        hasRun_ = true;
        run();
        QApplication::processEvents();
        if (dialog->isVisible()) {
            ADD_FAILURE() << titleOf(dialog) << " is still open";
            dialog->hide();
        }
    });
    timer_.start(1);
}

void inDialog(const std::function<void()>& open, const std::function<void()>& script) {
    const InNextDialog user(script);
    // A QPointer becomes null if `open` destroys the window, and then there is nothing to give the
    // keyboard back to.
    const QPointer<QWidget> before = QApplication::activeWindow();
    open();
    EXPECT_TRUE(user.hasRun()) << "no dialog came up";
    giveKeyboardBack(before);
}

void inDialog(IFrameWindow&& dialog, const std::function<void()>& script) {
    inDialog([&dialog] { dialog.showModally(); }, script);
}

std::string messageFrom(const std::function<void()>& action, Qt::Key answer) {
    std::string message;
    inDialog(action, [&] {
        const auto& box = dynamic_cast<const QMessageBox&>(*QApplication::activeModalWidget());
        message = titleOf(&box) + ": " + box.text().toStdString();
        press(answer);
    });
    return message;
}
