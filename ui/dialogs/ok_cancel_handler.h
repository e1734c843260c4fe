#pragma once

#include "platform/windows/frame_window.h"
#include "platform/windows/handler.h"

/// The commands of a dialog that has just OK and Cancel. OK has the dialog's `store` put its values away, and
/// gives the caller's result flag what that returns. Either button closes the dialog.
template <typename Dialog>
class OkCancelHandler : public ICommandHandler {
protected:
    bool command(ICommandEvent& event) override {
        const bool isOk = event.commandId() == DialogCommand::ok;
        if (!isOk && event.commandId() != DialogCommand::cancel) {
            return false;
        }
        auto& dialog = event.windowAs<Dialog>();
        *dialog.resultFlag_ = isOk && dialog.store();
        dialog.close();
        return true;
    }
};
