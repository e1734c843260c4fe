#include "platform/windows/font_dialog.h"

#include <QFontDialog>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/message_loop.h"

bool IFontDialog::choose(IWindow* owner, const IString& title, IFont& font) {
    QFontDialog dialog(owner->handle()->window());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(toQString(title));
    dialog.setCurrentFont(toQFont(font));
    if (MessageLoop::instance().runModal(dialog, owner) != QDialog::Accepted) {
        return false;
    }
    assignQFont(font, dialog.selectedFont());
    return true;
}
