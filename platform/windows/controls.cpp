/*
 * Wraps the Qt widgets of a dialog as controls. A constructor looks its widget up by id and, where
 * the owner needs to hear of changes, connects the widget's signals to messages. The methods then
 * work on the widget itself, which holds the only copy of the state. Qt raises most of these
 * signals for changes made by the program too, so setting a new text, line or position notifies
 * the owner just as the user's action does.
 */
#include "platform/windows/controls.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/dialog_builder.h"
#include "platform/windows/qt/event_filter.h"
#include "platform/windows/qt/message_loop.h"

namespace {

// The cast checks nothing; it relies on the constructors having obtained a widget of the right
// type.
template <typename Widget>
Widget* as(IWindowHandle handle) {
    return static_cast<Widget*>(handle);
}

}  // namespace

IPushButton::IPushButton(IResourceId id, IWindow* dialog)
    : IWindow(id, dialog, findControl<QPushButton>(*dialog, id)) {}

void IPushButton::enableDefault() {
    as<QPushButton>(handle())->setDefault(true);
}

// Raises the same signals as a click by the user, and like one does nothing while the button is
// disabled.
void IPushButton::click() {
    as<QPushButton>(handle())->click();
}

// Check boxes and radio buttons share this through their common Qt base. Qt does not let the
// selected radio button of an exclusive group be deselected; another one has to be selected
// instead.
void ISettingButton::select(bool selected) {
    as<QAbstractButton>(handle())->setChecked(selected);
}

bool ISettingButton::isSelected() const {
    return as<QAbstractButton>(handle())->isChecked();
}

ICheckBox::ICheckBox(IResourceId id, IWindow* dialog)
    : ISettingButton(id, dialog, findControl<QCheckBox>(*dialog, id)) {}

IRadioButton::IRadioButton(IResourceId id, IWindow* dialog)
    : ISettingButton(id, dialog, findControl<QRadioButton>(*dialog, id)) {}

IEntryField::IEntryField(IResourceId id, IWindow* dialog)
    : IWindow(id, dialog, findControl<QLineEdit>(*dialog, id)) {
    reportEvents();
}

// For a field that was not looked up by id. A widget of another type raises std::bad_cast here,
// before the unchecked casts can meet it.
IEntryField::IEntryField(IWindowHandle field, IWindow* owner)
    : IWindow({}, owner, &dynamic_cast<QLineEdit&>(*field)) {
    reportEvents();
}

void IEntryField::reportEvents() {
    QObject::connect(as<QLineEdit>(handle()), &QLineEdit::textChanged, lifeline(),
                     [this] { notifyOwner(Message::textEdited); });
    EventFilter::install(handle(), QEvent::KeyPress, lifeline(), [this](QEvent& event) {
        const auto& press = static_cast<QKeyEvent&>(event);
        // The key goes out as Qt's own number, not as a VirtualKey, and the modifiers as Qt's
        // bits.
        const bool handled = sendEvent(Message::keyPress, press.key(), press.modifiers().toInt());
        // A key that a handler has posted on must arrive before the keys that were typed after it.
        MessageLoop::instance().deliverPostedEvents();
        return handled;
    });
}

IString IEntryField::text() const {
    return fromQString(as<QLineEdit>(handle())->text());
}

void IEntryField::setText(const IString& text) {
    as<QLineEdit>(handle())->setText(toQString(text));
}

IListBox::IListBox(IResourceId id, IWindow* dialog)
    : IWindow(id, dialog, findControl<QListWidget>(*dialog, id)) {
    auto* list = as<QListWidget>(handle());
    // Qt also signals when a selection is cleared, and that is not reported. Since two signals
    // lead here, one click on a new line can send the message twice, so the owner's handler must
    // bear repeats.
    const auto reportSelection = [this] {
        if (selection() != noSelection) {
            notifyOwner(Message::itemSelected);
        }
    };
    QObject::connect(list, &QListWidget::itemSelectionChanged, lifeline(), reportSelection);
    // A click chooses a line even if it was selected already.
    QObject::connect(list, &QListWidget::itemPressed, lifeline(), reportSelection);

    QObject::connect(list, &QListWidget::itemDoubleClicked, lifeline(),
                     [this] { notifyOwner(Message::itemEntered); });
    // Qt would go on to press the dialog's default button as well.
    EventFilter::install(list, QEvent::KeyPress, lifeline(), [this](QEvent& event) {
        const VirtualKey key = toVirtualKey(static_cast<QKeyEvent&>(event).key());
        const bool isEnter = key == VirtualKey::enter || key == VirtualKey::newLine;
        if (isEnter) {
            notifyOwner(Message::itemEntered);
        }
        // Other keys stay unhandled, so that the arrows still move through the list.
        return isEnter;
    });
}

void IListBox::addAsLast(const IString& text) {
    as<QListWidget>(handle())->addItem(toQString(text));
}

void IListBox::select(int index) {
    as<QListWidget>(handle())->setCurrentRow(index);
}

// Asks for the selected line rather than the current one, because in Qt a line can be current
// without being selected.
int IListBox::selection() const {
    const QModelIndexList selected = as<QListWidget>(handle())->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? noSelection : selected.first().row();
}

IString IListBox::itemText(int index) const {
    const QListWidgetItem* item = as<QListWidget>(handle())->item(index);
    // Qt returns null for an index outside the list. The caller gets an empty text, which looks
    // the same as that of an empty line.
    return item != nullptr ? fromQString(item->text()) : IString();
}

ISlider::ISlider(IResourceId id, IWindow* dialog) : IWindow(id, dialog, findControl<QSlider>(*dialog, id)) {
    QObject::connect(as<QSlider>(handle()), &QSlider::valueChanged, lifeline(),
                     [this] { notifyOwner(Message::armChanged); });
}

int ISlider::armPosition() const {
    return as<QSlider>(handle())->value();
}

// Qt keeps the value within the slider's range: if that ends at 10, moving to 15 leaves the arm at
// 10. A move to where the arm already stands sends no message.
void ISlider::moveArmTo(int position) {
    as<QSlider>(handle())->setValue(position);
}
