#pragma once

// Stands in for the user. Keys and clicks enter Qt where the window system's would, so focus, modality and
// default buttons all have their say.

#include <functional>
#include <initializer_list>
#include <string>

#include <QTimer>
#include <QWidget>

#include "platform/windows/frame_window.h"

/// Runs the message loop until `condition` holds. False if it has not after a very generous time.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Shows a window and waits until it has the keyboard.
void showAndActivate(QWidget* window);

/// These go to the open menu, or else to the active window.
void press(QKeyCombination key, int times = 1);
void press(std::initializer_list<QKeyCombination> keys);
void type(std::string_view text);

/// In the middle of the widget unless a point is given.
void click(QWidget* widget, QPoint at = {}, Qt::KeyboardModifiers held = {});
void doubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
/// Calls `whileHeld` before the button is let go.
void drag(
    QWidget* widget, QPoint from, QPoint to, const std::function<void()>& whileHeld = [] {});
void turnWheel(QWidget* widget, int notches);

/// A control of the dialog in front.
QWidget* control(IResourceId id);
std::string textOf(IResourceId id);
bool isChecked(IResourceId id);
std::string titleOf(const QWidget* window);

/// Does something once, as soon as a further modal window has the keyboard. If that leaves the window open,
/// it is closed, so that a failing test does not hang.
class InNextDialog {
public:
    explicit InNextDialog(std::function<void()> script);
    bool hasRun() const { return hasRun_; }

private:
    QTimer timer_;
    bool hasRun_ = false;
};

/// Runs `script` in the modal window that `open` brings up.
void inDialog(const std::function<void()>& open, const std::function<void()>& script);
void inDialog(IFrameWindow&& dialog, const std::function<void()>& script);

/// "title: text" of the message box that `action` brings up, which is answered with `answer`.
std::string messageFrom(const std::function<void()>& action, Qt::Key answer = Qt::Key_Return);
