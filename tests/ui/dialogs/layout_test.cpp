/*
 * Opens six dialogs from the menus at three font sizes and checks that their text fits and that no
 * controls cross. The table pairs each dialog's two menu keys with its expected title, and one
 * lambda inspects whichever dialog is modal, then closes it with Escape. Preferences and canvas
 * are filled beforehand, so the dialogs have long values to show.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "tests/support/program_fixture.h"
#include "tests/support/user.h"

namespace {

using DialogLayout = ProgramFixture;

// The first matching branch decides. A widget of another kind is checked by way of a line edit
// inside it, as in a spin box, and passes if it has none.
void expectNothingCutOff(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        EXPECT_LT(widget.fontMetrics().horizontalAdvance(button->text()) + 10, widget.width());
        EXPECT_LE(widget.sizeHint().height(), widget.height() + 1);
    } else if (qobject_cast<const QLabel*>(&widget) != nullptr) {
        // expandedTo takes the larger of each dimension, so a hint of 80 by 20 in a label of 80 by
        // 18 gives 80 by 20 and fails.
        EXPECT_EQ(widget.size().expandedTo(widget.sizeHint()), widget.size());
    } else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        // A maximum of 0 means there is nothing to scroll to sideways, so the longest line fits.
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    } else if (const auto* field = widget.findChild<QLineEdit*>()) {
        EXPECT_LE(widget.fontMetrics().horizontalAdvance(field->text()) + 4, field->width());
    }
}

/// This also runs at a scale factor of 2.
TEST_F(DialogLayout, NoTextIsCutOffAndNoControlOverlapsAnother) {
    preferences.setTimeSpeed(-1440);
    canvas().setDateTime(IDate(9, 28, 2088), ITime(22, 48, 0), 0.0, 0.0, false);
    const struct {
        Qt::Key submenu, item;
        const char* title;
    } dialogs[] = {
        {Qt::Key_S, Qt::Key_L, "O r v a n e - Location"},
        {Qt::Key_T, Qt::Key_S, "O r v a n e - Set local date/time"},
        {Qt::Key_T, Qt::Key_R, "O r v a n e - Set time rates"},
        {Qt::Key_S, Qt::Key_S, "O r v a n e - Set star parameters"},
        {Qt::Key_V, Qt::Key_S, "O r v a n e - Select objects"},
        {Qt::Key_H, Qt::Key_P, "O r v a n e"},
    };
    const auto inspect = [](const char* title) {
        const QWidget* dialog = QApplication::activeModalWidget();
        EXPECT_EQ(titleOf(dialog), title);
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* widget : controls) {
            SCOPED_TRACE(title +
                         (" " + widget->objectName() + widget->property("text").toString()).toStdString());
            expectNothingCutOff(*widget);
            const QRect place = widget->geometry();
            EXPECT_TRUE(dialog->rect().contains(place));
            for (const QWidget* other : controls) {
                // A group box and the black bar hold other controls whole.
                const QRect shared = place & other->geometry();
                // The inner loop also meets the widget itself, which passes because the shared
                // area equals its own.
                EXPECT_TRUE(shared.isEmpty() || shared == place || shared == other->geometry());
            }
        }
        press(Qt::Key_Escape);
    };

    const QFont usualFont = QApplication::font();
    for (const int pointSize : {7, 9, 16}) {
        QApplication::setFont(QFont(usualFont.family(), pointSize));
        for (const auto& dialog : dialogs) {
            inDialog([&] { menu(dialog.submenu, dialog.item); }, [&] { inspect(dialog.title); });
        }
    }
    // The font belongs to the whole application, so leaving it at 16 points would change the
    // layout for later tests in the process.
    QApplication::setFont(usualFont);
}

}  // namespace
