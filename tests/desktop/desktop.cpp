/*
 * Runs a private Xvfb server, the openbox window manager and the program under test as child
 * processes that share one cleaned environment. The constructor needs the server's display number
 * before it can start the window manager, and waits for that to be ready before any program window
 * opens. Windows are then worked and queried through xdotool and xwininfo, whose printed output is
 * parsed, while the picture comes straight from the server's frame buffer file.
 */
#include "tests/desktop/desktop.h"

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include "platform/base/file.h"
#include "tests/support/environment.h"

namespace {

constexpr int patienceMs = 120'000;
constexpr QSize screenSize(1280, 900);

}  // namespace

Desktop::Desktop() {
    // keys() returns a list of its own, so removing entries inside the loop does not disturb it.
    for (const QString& name : environment_.keys()) {
        if (name.startsWith("QT_") || name.startsWith("XDG_") || name == "WAYLAND_DISPLAY") {
            environment_.remove(name);
        }
    }
    environment_.insert("HOME", QDir::currentPath());
    environment_.insert("XDG_RUNTIME_DIR", QDir::currentPath());
    environment_.insert("QT_QPA_PLATFORM", "xcb");

    // The server picks a free display, prints its number when it is ready, and keeps its screen in a file.
    const QString screen = QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    start(server_, "Xvfb", {"-displayfd", "1", "-noreset", "-fbdir", ".", "-screen", "0", screen});
    // Output may arrive without its newline, and a number cut short would name another display, so
    // a full line is awaited.
    await("the X server", [this] { return server_.waitForReadyRead(10) && server_.canReadLine(); });
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());

    start(windowManager_, "openbox", {"--sm-disable", "--startup", "touch openbox-is-ready"});
    await("the window manager", [] { return std::filesystem::exists("openbox-is-ready"); });
}

Desktop::~Desktop() {
    // Clients end before their server, so that none sees its display vanish during the teardown.
    for (QProcess* process : {&program_, &windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

void Desktop::start(QProcess& process, const QString& program, const QStringList& arguments) {
    process.setProcessEnvironment(environment_);
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });  // should this test be killed
    process.start(program, arguments);
    if (!process.waitForStarted(patienceMs)) {
        throw std::runtime_error("cannot start " + program.toStdString());
    }
}

void Desktop::await(const char* what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        // The condition is tried at least once, and may itself block for a while; the deadline is
        // checked between tries.
        if (deadline.hasExpired()) {
            throw std::runtime_error(std::string("gave up waiting for ") + what);
        }
        QThread::msleep(10);
    }
}

void Desktop::startProgram() {
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    start(program_, QString::fromStdString(binDirectory() / "orvane"));
}

int Desktop::exitStatus() {
    program_.waitForFinished(patienceMs);
    // waitForFinished() also returns false for a process that had already ended, so the state
    // tells a timeout, not its result. Death by a signal is no normal exit and raises too.
    if (program_.state() != QProcess::NotRunning || program_.exitStatus() != QProcess::NormalExit) {
        throw std::runtime_error("the program did not end in order");
    }
    return program_.exitCode();
}

void Desktop::signalProgram(int signal) {
    // The id is 0 when nothing runs, and kill() with 0 would signal the test's own process group.
    if (program_.processId() == 0 || kill(program_.processId(), signal) != 0) {
        throw std::runtime_error("the program is not running");
    }
}

QString Desktop::outputOf(const QString& program, const QString& arguments) {
    QProcess tool;
    start(tool, program, arguments.split(' '));
    tool.waitForFinished(patienceMs);
    return tool.readAllStandardOutput().trimmed();
}

QString Desktop::nextWindow(const QString& previous) {
    QString window;
    await("a window", [&] {
        window = xdotool("getactivewindow");
        // While focus moves, the active window and the one with the input focus can differ; keys
        // sent then could reach the wrong one.
        return !window.isEmpty() && window != previous && window == xdotool("getwindowfocus");
    });
    return window;
}

std::string Desktop::titleOf(const QString& window) {
    return xdotool("getwindowname " + window).toStdString();
}

QRect Desktop::geometryOf(const QString& window) {
    const QString report = outputOf("xwininfo", "-id " + window);
    // Takes what stands between the label and the end of its line; toInt() ignores the blanks, so
    // "Width: 900" gives 900.
    const auto number = [&](const char* label) {
        return report.section(label, 1).section('\n', 0, 0).toInt();
    };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"),
            number("Height:")};
}

std::string Desktop::dialog(const QString& window, const QString& openingKeys, const QString& keys) {
    xdotool("key " + openingKeys);
    const QString opened = nextWindow(window);
    std::string title = titleOf(opened);
    xdotool("key " + keys);
    nextWindow(opened);
    return title;
}

QImage Desktop::skyOf(const QString& window) {
    // The file is a header, a colour map, and at its end the pixels.
    const std::string dump = readWholeFile("Xvfb_screen0");
    QImage screen(screenSize, QImage::Format_RGB32);
    // A pixel takes four bytes, so the last 1280 * 900 * 4 = 4,608,000 bytes are the picture, and
    // the header's length need not be known.
    dump.copy(reinterpret_cast<char*>(screen.bits()), screen.sizeInBytes(),
              dump.size() - screen.sizeInBytes());
    // A window of 900 by 700 at (40, 30) yields 870 by 610 at (40, 90).
    return screen.copy(geometryOf(window) - QMargins(0, 60, 30, 30));
}
