#pragma once

#include <QWidget>

#include "platform/base/exception.h"
#include "platform/windows/frame_window.h"

/// Gives an empty dialog the title, size and controls of its template. A control's object name is its id.
void buildDialog(IFrameWindow& dialog, const DialogTemplate& dialogTemplate);

template <typename Widget>
Widget* findControl(const IWindow& dialog, IResourceId id) {
    auto* control = dynamic_cast<Widget*>(dialog.handle()->findChild<QWidget*>(QString::number(id.value())));
    if (control == nullptr) {
        throw IException("The dialog has no such control: " + std::to_string(id.value()));
    }
    return control;
}
