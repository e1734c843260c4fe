/*
 * Keeps the value of a spin button and shows it in the field of a SpinBox that belongs to the
 * dialog. A step of the user arrives through the step function, changes the value in spin and only
 * then reaches the owner, which can thus read the new value. Changes by the program take the same
 * path to the field but notify nobody.
 */
#include "platform/windows/spin_button.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/dialog_builder.h"
#include "platform/windows/qt/spin_box.h"

ISpinButton::ISpinButton(IResourceId id, IWindow* dialog)
    : IWindow(id, dialog, findControl<SpinBox>(*dialog, id)) {
    box().setStepFunction([this](bool up) {
        spin(up);
        notifyOwner(up ? Message::spunUp : Message::spunDown);
    });
}

ISpinButton::~ISpinButton() {
    // The SpinBox may live on, and the step function it holds captures this object.
    box().setStepFunction(nullptr);
}

SpinBox& ISpinButton::box() const {
    return *static_cast<SpinBox*>(handle());
}

void ISpinButton::setMaster(ISpinButton& master) {
    box().setMaster(&master.box());
}

void ISpinButton::setLimit(int characters) {
    box().entryField()->setMaxLength(characters);
}

IString ISpinButton::text() const {
    return fromQString(box().text());
}

// With a range of 1 to 12, a step up from 12 gives 1 and a step down from 1 gives 12.
void ISpinButton::spin(bool up) {
    if (up) {
        setValue(value_ < range_.upperBound ? value_ + 1 : range_.lowerBound);
    } else {
        setValue(value_ > range_.lowerBound ? value_ - 1 : range_.upperBound);
    }
}

void ISpinButton::setValue(int value) {
    value_ = std::clamp(value, range_.lowerBound, range_.upperBound);
    QLineEdit* field = box().entryField();
    if (texts_.empty()) {
        // With a limit of 2, a padded 5 reads 05; the width is the field's maximum length, so
        // setLimit has to come before the value.
        field->setText(
            QString::number(value_).rightJustified(box().isZeroPadded() ? field->maxLength() : 0, '0'));
    } else {
        field->setText(toQString(texts_.at(value_)));
    }
}

ISpinButton::Cursor ISpinButton::addAsLast(const IString& text) {
    texts_.push_back(text);
    return {static_cast<int>(texts_.size()) - 1};
}

void ISpinButton::refreshText() {
    range_ = {0, static_cast<int>(texts_.size()) - 1};
    setValue(value_);
}

void ISpinButton::setText(const IString& text) {
    // The comparison is exact, and of equal texts the first wins. With 12 texts, an unknown one
    // sets -1, so a step up gives 0 and a step down 11.
    const auto item = std::find(texts_.begin(), texts_.end(), text);
    // From just below the range, a step leads to the first item or the last.
    value_ = item != texts_.end() ? static_cast<int>(item - texts_.begin()) : range_.lowerBound - 1;
    box().entryField()->setText(toQString(text));
}

/// A key that was handed to the spin button goes on to the dialog, like any control's.
bool ISpinButton::defaultProcedure(IEvent& event) {
    if (event.message() != Message::keyPress) {
        return false;
    }
    QKeyEvent press(QEvent::KeyPress, static_cast<int>(event.parameter1()),
                    Qt::KeyboardModifiers::fromInt(static_cast<int>(event.parameter2())));
    return QCoreApplication::sendEvent(handle(), &press);
}
