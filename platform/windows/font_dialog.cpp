#include "platform/windows/font_dialog.h"

#include <QFontDialog>
#include <QFontInfo>

#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/message_loop.h"

bool IFontDialog::choose(IWindow* owner, const IString& title, IResourceId menuItem, IFont& font) {
    QFontDialog dialog(owner->handle()->window());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setWindowTitle(toQString(title));
    // The dialog finds a style by its name. Where the upright one is not called "Normal", it would start on
    // whichever comes first.
    QFont current = toQFont(font);
    current.setStyleName(QFontInfo(current).styleName());
    dialog.setCurrentFont(current);
    if (MessageLoop::instance().runModal(dialog, owner, menuItem) != QDialog::Accepted) {
        return false;
    }
    assignQFont(font, dialog.selectedFont());
    return true;
}
