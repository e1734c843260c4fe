/*
 * Wraps a scroll bar that the frame already has and tells the owner of the user's moves. Releasing
 * a dragged box sends scrollBoxPositioned with the new position, and a change of value sends
 * scrollEnded. Setting the range or the position blocks the bar's signals, so moves by the program
 * go unreported.
 */
#include "platform/windows/scroll_bar.h"

#include <QScrollBar>

#include "platform/base/exception.h"
#include "platform/windows/qt/event_filter.h"

namespace {

QScrollBar* scrollBarOf(const IFrameWindow& frame, IScrollBar::Orientation orientation) {
    const auto wanted = orientation == IScrollBar::Orientation::horizontal ? Qt::Horizontal : Qt::Vertical;
    for (QScrollBar* bar : frame.handle()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->orientation() == wanted) {
            return bar;
        }
    }
    throw IException("The frame has no such scroll bar");
}

}  // namespace

IScrollBar::IScrollBar(Orientation orientation, IFrameWindow* frame)
    : IWindow({}, frame, scrollBarOf(*frame, orientation)) {
    // Without tracking the value stays put during a drag, so scrollEnded comes once at its end and
    // not all along the way.
    bar().setTracking(false);
    bar().setContextMenuPolicy(Qt::NoContextMenu);
    // At this signal value() is still the old one; sliderPosition() tells where the box was
    // dropped.
    QObject::connect(&bar(), &QScrollBar::sliderReleased, lifeline(),
                     [this] { notifyOwner(Message::scrollBoxPositioned, bar().sliderPosition()); });
    QObject::connect(&bar(), &QScrollBar::valueChanged, lifeline(),
                     [this] { notifyOwner(Message::scrollEnded); });

    // A scroll bar takes no focus, so a menu bar that had the keyboard would keep it.
    for (const QEvent::Type use : {QEvent::MouseButtonPress, QEvent::Wheel}) {
        EventFilter::install(handle(), use, lifeline(), [frame](QEvent&) {
            frame->setFocus();
            return false;
        });
    }
}

QScrollBar& IScrollBar::bar() const {
    return *static_cast<QScrollBar*>(handle());
}

void IScrollBar::setScrollableRange(IRange range) {
    // A narrower range can pull the value in with it, which would otherwise be reported as the
    // user's move.
    const QSignalBlocker notTheUser(bar());
    bar().setRange(range.lowerBound, range.upperBound);
}

void IScrollBar::setIncrements(int line, int page) {
    bar().setSingleStep(line);
    bar().setPageStep(page);
}

int IScrollBar::scrollBoxPosition() const {
    return bar().value();
}

void IScrollBar::moveScrollBoxTo(int position) {
    const QSignalBlocker notTheUser(bar());
    bar().setValue(position);
}
