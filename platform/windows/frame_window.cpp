/*
 * Builds the application's window and the dialogs, and steers what the user does with them into
 * commands. Event filters catch key presses and Qt's close requests and turn them into messages,
 * which the handlers see before `defaultProcedure` does. Closing the application's window runs in
 * stages: a system command leads to `close()`, which posts `Message::close`, and that hides the
 * widget and, for a frame without an owner, quits the message loop. Extension and client share the
 * grid that the application's constructor lays out.
 */
#include "platform/windows/frame_window.h"

#include <cctype>

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/base/resource_library.h"
#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/dialog_builder.h"
#include "platform/windows/qt/event_filter.h"
#include "platform/windows/qt/message_loop.h"
#include "platform/windows/qt/placement.h"
#include "platform/windows/thread.h"

namespace {

/// The rows of the application window's grid. The vertical scroll bar has the second column.
enum Row { extensionRow, separatorRow, clientRow, scrollBarRow };

// Initializing comes first because Qt allows no widget before its application object exists.
std::unique_ptr<QWidget> makeTopLevelWidget() {
    ICurrentThread::initializeGUI();
    return std::make_unique<QWidget>();
}

// The frame must have the grid from the application's constructor; another kind of layout raises
// `std::bad_cast`.
QGridLayout& gridOf(const IWindow& frame) {
    return dynamic_cast<QGridLayout&>(*frame.handle()->layout());
}

Qt::KeyboardModifiers toQtModifiers(KeyModifier modifier) {
    // clang-format off
    switch (modifier) {
        case KeyModifier::shift: return Qt::ShiftModifier;
        case KeyModifier::control: return Qt::ControlModifier;
        case KeyModifier::alt: return Qt::AltModifier;
        default: return Qt::NoModifier;
    }
    // clang-format on
}

bool matches(const Accelerator& accelerator, const QKeyEvent& press) {
    // The mask drops flags such as the keypad's, while the modifiers left must match exactly: an
    // accelerator for Ctrl+S does not fire on Ctrl+Shift+S.
    const auto held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((press.modifiers() & held) != toQtModifiers(accelerator.modifier)) {
        return false;
    }
    if (const char* letter = std::get_if<char>(&accelerator.key)) {
        return press.key() == std::toupper(*letter);  // Qt's code for a letter key is its capital
    }
    return toVirtualKey(press.key()) == std::get<VirtualKey>(accelerator.key);
}

}  // namespace

IFrameWindow::IFrameWindow(const IString& title, IResourceId id)
    : IWindow(id, nullptr, makeTopLevelWidget()) {
    handle()->setWindowTitle(toQString(title));
    handle()->setWindowIcon(QPixmap::fromImage(toQImage(IResourceLibrary().loadIcon(id))));
    giveDefaultSize(*handle());

    auto* grid = new QGridLayout(handle());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->setRowStretch(clientRow, 1);
    // Spans 3 - 0 = 3 rows, so the vertical bar ends above the row of the horizontal one.
    grid->addWidget(new QScrollBar(Qt::Vertical), extensionRow, 1, scrollBarRow - extensionRow, 1);
    grid->addWidget(new QScrollBar(Qt::Horizontal), scrollBarRow, 0);

    installAccelerators();
    EventFilter::install(handle(), QEvent::Close, lifeline(), [this](QEvent& event) {
        // Ignoring the event keeps Qt from closing the window itself. The posted command reaches
        // the handlers first, so one of them can stop the closing by handling it.
        event.ignore();
        postEvent(Message::systemCommand, static_cast<long>(SystemCommand::close));
        return true;
    });
}

IFrameWindow::IFrameWindow(IResourceId id, IWindow* owner)
    : IWindow(id, owner, std::make_unique<QDialog>(owner->handle())) {
    buildDialog(*this, IResourceLibrary().loadDialog(id));

    EventFilter::install(handle(), QEvent::Close, lifeline(), [this](QEvent& event) {
        event.ignore();
        sendCommand(DialogCommand::cancel);
        return true;
    });
    // QDialog would hide itself on Esc; the filter turns the key into a cancel command instead, so
    // that the handlers hear of it.
    EventFilter::install(handle(), QEvent::KeyPress, lifeline(), [this](QEvent& event) {
        const bool isEscape = static_cast<QKeyEvent&>(event).matches(QKeySequence::Cancel);
        if (isEscape) {
            sendCommand(DialogCommand::cancel);
        }
        return isEscape;
    });
}

// Keys are looked at when the focused window has passed them up, so the menu bar keeps its arrow keys.
void IFrameWindow::installAccelerators() {
    // The filter keeps this pointer, so the table must outlive the temporary library object and
    // last as long as the window.
    const AcceleratorTable* table = &IResourceLibrary().loadAcceleratorTable(id());
    EventFilter::install(handle(), QEvent::KeyPress, lifeline(), [this, table](QEvent& event) {
        const auto& press = static_cast<QKeyEvent&>(event);
        // F1 is tested before the table, so an accelerator on F1 has no effect.
        if (toVirtualKey(press.key()) == VirtualKey::f1) {
            requestHelp();
            return true;
        }
        for (const Accelerator& accelerator : table->accelerators) {
            if (matches(accelerator, press)) {
                sendCommand(accelerator.command, accelerator.kind);
                return true;
            }
        }
        return false;
    });
}

void IFrameWindow::addExtension(IWindow* window, int height) {
    window->handle()->setFixedHeight(height);
    gridOf(*this).addWidget(window->handle(), extensionRow, 0);

    auto* separator = new QFrame(handle());
    separator->setFrameStyle(QFrame::HLine);
    separator->setFixedHeight(1);
    gridOf(*this).addWidget(separator, separatorRow, 0);
}

void IFrameWindow::setClient(IWindow* client) {
    // An explicit minimum overrides the client's own minimum size hint, so the frame can be made
    // small.
    client->handle()->setMinimumSize(1, 1);
    gridOf(*this).addWidget(client->handle(), clientRow, 0);
    handle()->setFocusProxy(client->handle());
}

IRectangle IFrameWindow::rect() const {
    return rectangleOnDesktop(*handle());
}

void IFrameWindow::moveSizeTo(const IRectangle& rectangle) {
    placeOnDesktop(*handle(), rectangle);
}

void IFrameWindow::showModally() {
    MessageLoop::instance().runModal(dynamic_cast<QDialog&>(*handle()), this);
}

void IFrameWindow::close() {
    // Set before posting, so that `sendCommand` drops commands while the message is still queued.
    // Nothing sets it back.
    closing_ = true;
    postEvent(Message::close);
}

void IFrameWindow::sendCommand(IResourceId command, CommandKind kind) {
    if (!closing_) {
        sendEvent(kind == CommandKind::command ? Message::command : Message::systemCommand, command.value());
    }
}

bool IFrameWindow::defaultProcedure(IEvent& event) {
    if (event.message() == Message::systemCommand &&
        ICommandEvent{event}.commandId() == SystemCommand::close) {
        close();
        return true;
    }
    if (event.message() == Message::close) {
        handle()->hide();  // which ends a modal run
        if (owner() == nullptr) {
            MessageLoop::instance().quit();
        }
        return true;
    }
    return false;
}

ITitle::ITitle(IFrameWindow* frame, const IString& objectText, const IString& viewText) {
    frame->handle()->setWindowTitle(toQString(objectText + " - " + viewText));
}
