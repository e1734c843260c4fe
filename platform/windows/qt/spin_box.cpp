/*
 * Steps come from the arrows, the Up and Down keys and the wheel, all pass through stepBy, and
 * leave as calls of step_; the box keeps no value of its own. stepBy learns which box of a group
 * is meant by asking the window which entry field has the focus. That is why the constructor gives
 * the focus to the field instead of the box.
 */
#include "platform/windows/qt/spin_box.h"

#include <cstdlib>

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include "platform/windows/qt/event_filter.h"

SpinBox::SpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    // QAbstractSpinBox makes itself the field's focus proxy; while that stood, setFocus on the
    // field would end at the box.
    lineEdit()->setFocusProxy(nullptr);
    lineEdit()->setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);

    // A read-only field has no cursor, so its selection is what shows the focus.
    const auto showFocus = [this] {
        if (lineEdit()->hasFocus()) {
            lineEdit()->selectAll();
        }
        update();
    };
    connect(lineEdit(), &QLineEdit::textChanged, this, showFocus);
    for (const QEvent::Type type : {QEvent::FocusIn, QEvent::FocusOut, QEvent::MouseButtonRelease}) {
        EventFilter::install(lineEdit(), type, this, [showFocus](QEvent&) {
            showFocus();
            return false;
        });
    }
}

void SpinBox::stepBy(int steps) {
    const QWidget* focus = window()->focusWidget();
    const auto* target = focus != nullptr ? dynamic_cast<const SpinBox*>(focus->parent()) : nullptr;
    if (target == nullptr || target->master_ != this) {
        target = this;
        lineEdit()->setFocus();
    }
    // One call for each step, so stepBy(-3) calls step_(false) three times; without a step
    // function nothing is called.
    for (int count = std::abs(steps); count > 0 && target->step_; --count) {
        target->step_(steps > 0);
    }
}

void SpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
    } else {
        event->ignore();
    }
}

void SpinBox::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void SpinBox::wheelEvent(QWheelEvent* event) {
    // The focus must move first: the base class calls stepBy, which would otherwise step the group
    // member that has the focus.
    lineEdit()->setFocus();
    QAbstractSpinBox::wheelEvent(event);
}

void SpinBox::initStyleOption(QStyleOptionSpinBox* option) const {
    QAbstractSpinBox::initStyleOption(option);
    option->state.setFlag(QStyle::State_HasFocus, lineEdit()->hasFocus());
}
