/*
 * Shows pictures that the program draws on request. A refresh is posted and comes back as a paint
 * event; when the picture drawn in answer is finished, another message has Qt repaint the widget
 * from the surface. Showing, resizing and rescaling enter the same cycle through event filters,
 * and mouse events are passed on as messages.
 */
#include "platform/windows/canvas.h"

#include <utility>

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "platform/graphics/qt/surface.h"
#include "platform/windows/qt/event_filter.h"

// The surface's callback runs on whichever thread drew, so it only posts a message; Qt allows
// widgets to be touched on the window thread alone.
ICanvas::ICanvas(IResourceId id, IWindow* owner)
    : IWindow(id, owner, std::make_unique<QWidget>(owner->handle())),
      surface_(std::make_unique<Surface>([this] { postEvent(Message::pictureFinished); })) {
    // Qt then leaves the background alone, so the paint filter has to cover the whole widget.
    handle()->setAttribute(Qt::WA_OpaquePaintEvent);
    handle()->setFocusPolicy(Qt::StrongFocus);

    EventFilter::install(handle(), QEvent::Show, lifeline(), [this](QEvent&) {
        followWindowFormat();
        refresh();
        return false;
    });
    // Qt paints after every change of size or of scale.
    EventFilter::install(handle(), QEvent::Paint, lifeline(), [this](QEvent&) {
        // The old picture is painted at once, centred in the new size, and the refresh requested
        // here replaces it later.
        followWindowFormat();
        QPainter painter(handle());
        surface_->paint(painter);
        return true;
    });
    reportMouseEvents();
}

ICanvas::~ICanvas() = default;

void ICanvas::followWindowFormat() {
    // A change of scale alone, such as 1.0 to 1.5, also needs a new picture, though the size in
    // pels is the same.
    if (surface_->setFormat({{handle()->width(), handle()->height()}, handle()->devicePixelRatioF()})) {
        refresh();
    }
}

// Qt sends a double click in place of the second press, so the owner sees down, up, doubleClick,
// up.
void ICanvas::reportMouseEvents() {
    const auto report = [this](QEvent::Type type, MouseAction action) {
        EventFilter::install(handle(), type, lifeline(), [this, action](QEvent& event) {
            const bool isFirst = static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
            const MouseButton button = isFirst ? MouseButton::button1 : MouseButton::other;
            return sendEvent(Message::mouseClick, static_cast<long>(button), static_cast<long>(action));
        });
    };
    report(QEvent::MouseButtonPress, MouseAction::down);
    report(QEvent::MouseButtonRelease, MouseAction::up);
    report(QEvent::MouseButtonDblClick, MouseAction::doubleClick);
    EventFilter::install(handle(), QEvent::MouseMove, lifeline(),
                         [this](QEvent&) { return sendEvent(Message::mouseMove); });
}

DisplayCapabilities ICanvas::displayCapabilities() const {
    // At 96 dots per inch this makes about 3780 pels per metre.
    constexpr double inchesPerMetre = 1.0 / 0.0254;
    // Pels are square, whatever size a monitor claims to have.
    const double resolution = handle()->screen()->logicalDotsPerInch() * inchesPerMetre;
    return {handle()->screen()->size().height(), resolution, resolution};
}

void ICanvas::setFont(const IFont& font) {
    surface_->setFont(font);
}

void ICanvas::refresh() {
    // Visibility is tested first: a hidden window must not set the flag, because no message would
    // be posted to clear it and later refreshes would be dropped.
    if (handle()->isVisible() && !std::exchange(refreshPosted_, true)) {
        postEvent(Message::refresh);
    }
}

bool ICanvas::defaultProcedure(IEvent& event) {
    switch (event.message()) {
        case Message::refresh:
            // Cleared before the paint event is sent, so that a refresh requested while it is
            // handled posts a new message rather than being lost.
            refreshPosted_ = false;
            return sendEvent(Message::paint);
        case Message::pictureFinished:
            // Only schedules a repaint, so Qt may merge several finished pictures into one.
            handle()->update();
            return true;
        default:
            return false;
    }
}

void ICanvas::capturePointer() {
    handle()->grabMouse();
}

void ICanvas::releasePointer() {
    handle()->releaseMouse();
}

bool ICanvas::hasPointerCaptured() const {
    return QWidget::mouseGrabber() == handle();
}
