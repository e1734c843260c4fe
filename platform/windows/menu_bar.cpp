/*
 * Builds a menu bar from a menu resource and sends the frame a command when an item is chosen.
 * Each item's action is kept by id for enabling and disabling, and carries the same id as data,
 * which lets F1 in an open menu ask for help on the highlighted item.
 */
#include "platform/windows/menu_bar.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>

#include "platform/base/resource_library.h"
#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/event_filter.h"
#include "platform/windows/qt/message_loop.h"

namespace {

// Turns the resource's mnemonic mark into Qt's: "~File" becomes "&File".
QString menuText(std::string_view text) {
    return toQString(text).replace('~', '&');
}

}  // namespace

IMenuBar::IMenuBar(IResourceId id, IFrameWindow* frame) : IWindow(id, frame, new QMenuBar(frame->handle())) {
    // A menu that the desktop drew for us would not pass F1 on.
    static_cast<QMenuBar*>(handle())->setNativeMenuBar(false);
    frame->handle()->layout()->setMenuBar(handle());
    for (const Submenu& submenu : IResourceLibrary().loadMenu(id).submenus) {
        addSubmenu(submenu, frame);
    }
}

void IMenuBar::addSubmenu(const Submenu& submenu, IFrameWindow* frame) {
    QMenu* menu = static_cast<QMenuBar*>(handle())->addMenu(menuText(submenu.text));
    QObject::connect(menu, &QMenu::aboutToShow, endPointerCapture);
    for (const MenuItem& item : submenu.items) {
        // An item without text is a separator and gets no entry in `items_`.
        if (item.text.empty()) {
            menu->addSeparator();
            continue;
        }
        // The lambda holds its own copy of `item`, but only a pointer to the frame, which must
        // still exist when the action fires.
        QAction* action = menu->addAction(menuText(item.text), lifeline(),
                                          [frame, item] { frame->sendCommand(item.id, item.kind); });
        action->setData(item.id.value());
        action->setEnabled(item.enabled);
        items_[item.id.value()] = action;
    }

    EventFilter::install(menu, QEvent::KeyPress, lifeline(), [this, frame, menu](QEvent& event) {
        if (toVirtualKey(static_cast<QKeyEvent&>(event).key()) != VirtualKey::f1) {
            return false;
        }
        const QAction* highlighted = menu->activeAction();
        // Gives 0 when nothing is highlighted, which asks for help without a particular item. The
        // id is read before the menu closes, while the highlight still stands.
        const IResourceId item(highlighted != nullptr ? highlighted->data().toUInt() : 0);
        menu->close();
        static_cast<QMenuBar*>(handle())->setActiveAction(nullptr);
        frame->setFocus();
        frame->requestHelp(item);
        return true;
    });
}

// An id that is not in this menu raises `std::out_of_range`.
void IMenuBar::enableItem(IResourceId item) {
    items_.at(item.value())->setEnabled(true);
}

void IMenuBar::disableItem(IResourceId item) {
    items_.at(item.value())->setEnabled(false);
}
