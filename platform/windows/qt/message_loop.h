#pragma once

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include <QObject>

#include "platform/windows/event.h"

class QApplication;
class QDialog;

/// For when a menu or a dialog takes the input: a window that has captured the pointer would never see the
/// button's release, and so never let go.
void endPointerCapture();

/// The window thread's connection to the display, its posted events and its nested runs. No exception
/// may unwind through Qt, so one from a handler is kept here until the innermost run has returned.
class MessageLoop : public QObject {
public:
    /// The first call connects to the display.
    static MessageLoop& instance();
    static void shutDown();

    explicit MessageLoop(std::unique_ptr<QApplication> application);
    ~MessageLoop() override;

    void run();
    /// Ends `run`.
    void quit() const;

    /// Shows `dialog` until it is hidden, and returns its result. Its parents take no input
    /// meanwhile, but unrelated windows such as help do. F1 asks `helpSubject`, if any, about `helpItem`.
    int runModal(QDialog& dialog, IWindow* helpSubject, IResourceId helpItem = {});

    /// Ends the innermost run, which raises `failure` again.
    void fail(std::exception_ptr failure);

    /// For any thread.
    void post(const IEvent& event);
    void deliverPostedEvents();
    void discardEventsFor(const IWindow* window);

private:
    void customEvent(QEvent* wakeUp) override;
    void raiseFailure();

    std::unique_ptr<QApplication> application_;
    bool running_ = false;
    std::vector<QDialog*> modalDialogs_;
    std::exception_ptr failure_;

    std::mutex postedMutex_;
    std::deque<IEvent> posted_;
};
