#include "platform/windows/qt/message_loop.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QShortcut>
#include <QThreadPool>

#include "platform/windows/window.h"

namespace {

std::unique_ptr<MessageLoop> theLoop;

/// What Qt has said while it was connecting.
QStringList heldBackMessages;

/// Qt says that it could not load a plugin also when the plugin has only found no display.
void reportFailureToConnect() {
    const QString said = heldBackMessages.join('\n');
    const QRegularExpressionMatch plugin =
        QRegularExpression(R"(Could not (find|load) the Qt platform plugin ("[^"]*"))").match(said);
    const bool noDisplay = said.contains("display") || !plugin.hasMatch();
    if (plugin.captured(1) == "find" || !noDisplay) {
        std::fprintf(stderr, "%s: cannot %s the Qt platform plugin %s\n", program_invocation_short_name,
                     qPrintable(plugin.captured(1)), qPrintable(plugin.captured(2)));
    }
    if (noDisplay) {
        std::fprintf(stderr, "%s: cannot connect to a display\n", program_invocation_short_name);
    }
}

/// Where it cannot connect, Qt would print a page of advice and abort.
void holdBackMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type == QtFatalMsg) {
        reportFailureToConnect();
        std::_Exit(EXIT_FAILURE);
    }
    heldBackMessages.append(text);
}

/// Qt hands large fills to a pool whose threads are started by whoever first needs one. Started by a thread
/// of idle priority, they would inherit it and hold up the window thread's painting on a busy machine. So
/// the pool gets one thread, now, for good.
void startPaintingPool() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    pool->start([] {});
}

/// When the display goes away, Qt calls `exit`, which would destroy the static objects under the living
/// windows and the other threads. It destroys the calling thread's own objects first, so one of those ends
/// the process before that.
void prepareForLossOfDisplay() {
    struct ExitGuard {
        ~ExitGuard() {
            if (theLoop) {
                std::_Exit(EXIT_FAILURE);
            }
        }
    };
    thread_local const ExitGuard guard;
    std::signal(SIGPIPE, SIG_IGN);  // the loss may fall in the middle of a write
}

std::unique_ptr<QApplication> connectToDisplay() {
    // Qt keeps these for its lifetime. It is not given the real command line, which it would act on.
    static int argumentCount = 1;
    static std::array<char*, 2> arguments = {program_invocation_short_name, nullptr};

    const QtMessageHandler usualHandler = qInstallMessageHandler(holdBackMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
    qInstallMessageHandler(usualHandler);
    for (const QString& text : std::exchange(heldBackMessages, {})) {
        qWarning().noquote() << text;
    }

    QApplication::setQuitOnLastWindowClosed(false);
    startPaintingPool();
    prepareForLossOfDisplay();
    return application;
}

}  // namespace

MessageLoop& MessageLoop::instance() {
    if (!theLoop) {
        theLoop = std::make_unique<MessageLoop>(connectToDisplay());
    }
    return *theLoop;
}

void MessageLoop::shutDown() {
    theLoop.reset();
}

MessageLoop::MessageLoop(std::unique_ptr<QApplication> application) : application_(std::move(application)) {}

MessageLoop::~MessageLoop() = default;

void MessageLoop::run() {
    raiseFailure();
    running_ = true;
    QApplication::exec();
    running_ = false;
    raiseFailure();
}

void MessageLoop::quit() const {
    if (running_) {
        QApplication::exit();
    }
}

void endPointerCapture() {
    if (QWidget* captor = QWidget::mouseGrabber()) {
        captor->releaseMouse();
    }
}

int MessageLoop::runModal(QDialog& dialog, IWindow* helpSubject, IResourceId helpItem) {
    raiseFailure();
    endPointerCapture();
    const QShortcut helpKey(Qt::Key_F1, &dialog, [helpSubject, helpItem] {
        if (helpSubject != nullptr) {
            helpSubject->requestHelp(helpItem);
        }
    });
    dialog.setWindowModality(Qt::WindowModal);
    modalDialogs_.push_back(&dialog);
    const int result = dialog.exec();
    modalDialogs_.pop_back();
    raiseFailure();
    return result;
}

void MessageLoop::fail(std::exception_ptr failure) {
    if (!failure_) {
        failure_ = std::move(failure);
    }
    if (modalDialogs_.empty()) {
        quit();
    } else {
        modalDialogs_.back()->hide();
    }
}

void MessageLoop::raiseFailure() {
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void MessageLoop::post(const IEvent& event) {
    auto wakeUp = std::make_unique<QEvent>(QEvent::User);
    {
        const std::lock_guard lock(postedMutex_);
        posted_.push_back(event);
    }
    QApplication::postEvent(this, wakeUp.release());
}

void MessageLoop::customEvent(QEvent* /*wakeUp*/) {
    deliverPostedEvents();
}

void MessageLoop::deliverPostedEvents() {
    // One at a time, because a handler may run a dialog or destroy a window.
    std::unique_lock lock(postedMutex_);
    while (!posted_.empty()) {
        IEvent event = posted_.front();
        posted_.pop_front();
        lock.unlock();
        event.window()->dispatch(event);
        lock.lock();
    }
}

void MessageLoop::discardEventsFor(const IWindow* window) {
    const std::lock_guard lock(postedMutex_);
    std::erase_if(posted_, [window](const IEvent& event) { return event.window() == window; });
}
