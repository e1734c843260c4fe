/*
 * Shows a text in a Qt message box that blocks the caller until it is answered, and turns the
 * button pressed into a response. The box lives for one call, so the same object can show several.
 */
#include "platform/windows/message_box.h"

#include <utility>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/message_loop.h"
#include "platform/windows/window.h"

IMessageBox::IMessageBox(IWindow* owner, std::optional<IString> title)
    : owner_(owner), title_(std::move(title)) {}

IMessageBox::Response IMessageBox::show(const IString& text, Style style) const {
    // Fetched before the box is built, because the first call creates the QApplication, without
    // which no widget can exist.
    MessageLoop& loop = MessageLoop::instance();
    QMessageBox box(owner_ != nullptr ? owner_->handle() : nullptr);
    if (title_) {
        box.setWindowTitle(toQString(*title_));
    } else if (owner_ != nullptr) {
        box.setWindowTitle(owner_->handle()->windowTitle());
    }
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    box.setIcon(style == Style::error ? QMessageBox::Critical : QMessageBox::Information);
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    if (style == Style::confirmation) {
        box.addButton(QMessageBox::Cancel);
    }
    // Plain, like the dialogs' buttons. Qt would also cache the icons anew for every box.
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon({});
    }
    // If a handler fails while the box is open, this raises the exception again and gives no
    // response.
    return loop.runModal(box, owner_) == QMessageBox::Ok ? Response::ok : Response::cancel;
}
