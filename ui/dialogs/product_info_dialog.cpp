/*
 * Ties the window to a handler that closes it without looking at which command has come.
 */
#include "ui/dialogs/product_info_dialog.h"

#include "resources/ids.h"

ProductInfoDialog::ProductInfoDialog(IWindow* owner) : IFrameWindow(WindowId::productInfo, owner) {
    commandHandler_.handleEventsFor(this);
}

bool ProductInfoCommandHandler::command(ICommandEvent& event) {
    event.windowAs<IFrameWindow>().close();
    return true;
}
