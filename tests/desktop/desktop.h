#pragma once

#include <functional>
#include <string>

#include <QImage>
#include <QProcess>

/// An X server with a window manager, of this test's own, on which the built program is run from the current
/// directory and worked from outside. Whatever does not come about in a very generous time raises an
/// exception.
class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    void startProgram();
    /// Waits for the program's end.
    int exitStatus();
    void signalProgram(int signal);
    /// As at a logout.
    void stopServer() { server_.terminate(); }

    /// Waits until a window other than `previous` has the keyboard, and returns its id.
    QString nextWindow(const QString& previous = {});
    std::string titleOf(const QString& window);
    QRect geometryOf(const QString& window);

    /// Runs xdotool, and returns what it prints.
    QString xdotool(const QString& arguments) { return outputOf("xdotool", arguments); }
    /// Opens a dialog of `window` with the first keys, works it with the second, and waits until it has gone.
    /// Returns its title.
    std::string dialog(const QString& window, const QString& openingKeys, const QString& keys);

    /// What is on the screen where the window is, without menu bar, status line and scroll bars.
    QImage skyOf(const QString& window);

    static void await(const char* what, const std::function<bool()>& condition);

private:
    QString outputOf(const QString& program, const QString& arguments);
    void start(QProcess& process, const QString& program, const QStringList& arguments = {});

    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess server_;
    QProcess windowManager_;
    QProcess program_;
};
