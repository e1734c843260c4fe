#pragma once

#include "platform/windows/frame_window.h"
#include "platform/windows/handler.h"

class ProductInfoCommandHandler : public ICommandHandler {
    bool command(ICommandEvent& event) override;
};

/// Shows the program's name and version, and closes on any command.
class ProductInfoDialog : public IFrameWindow {
public:
    explicit ProductInfoDialog(IWindow* owner);

private:
    ProductInfoCommandHandler commandHandler_;
};
