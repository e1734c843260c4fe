/*
 * Turns a dialog template into live Qt widgets. Each control passes through a factory chosen by
 * its kind, then gets its object name, font and focus policy. The layout comes last, since it
 * measures the finished widgets. Push buttons are also gathered into groups as the controls go by,
 * so that the arrow keys move within a group. Clicks on them go back to the dialog as commands or
 * help requests, and their handlers refer to the template, which must therefore outlive the
 * widgets.
 */
#include "platform/windows/qt/dialog_builder.h"

#include <algorithm>
#include <utility>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "platform/base/resource_library.h"
#include "platform/graphics/qt/conversions.h"
#include "platform/windows/qt/dialog_layout.h"
#include "platform/windows/qt/event_filter.h"
#include "platform/windows/qt/spin_box.h"

namespace {

/// Enough to tell apart bitmaps that differ by a few pels.
constexpr int bitmapMagnification = 4;

Qt::Alignment alignmentOf(const ControlTemplate& control) {
    if (control.has(ControlStyle::centred)) {
        return Qt::AlignCenter;
    }
    return Qt::AlignVCenter | (control.has(ControlStyle::rightAligned) ? Qt::AlignRight : Qt::AlignLeft);
}

QFont monospacedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    return font;
}

QWidget* makeStaticText(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(toQString(control.text));
    label->setAlignment(alignmentOf(control));
    return label;
}

QWidget* makeBlackRectangle(QWidget* parent) {
    auto* rectangle = new QWidget(parent);
    rectangle->setPalette(QPalette(Qt::black));
    rectangle->setAutoFillBackground(true);
    return rectangle;
}

QWidget* makeImage(const PelImage& image, int magnification, QWidget* parent) {
    // Scaled here, all the way to the screen's pixels, because the label would blur it.
    const QImage pels = toQImage(image);
    // The image is enlarged in device pixels and then marked with the ratio, so its apparent size
    // does not depend on it: at a ratio of 1.5, 20 pels magnified 4 times become 120 pixels that
    // take up 80 units.
    const double scale = parent->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(pels.scaled(pels.size() * magnification * scale));
    pixmap.setDevicePixelRatio(scale);

    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget* makePushButton(const ControlTemplate& control, IFrameWindow& dialog) {
    auto* button = new QPushButton(toQString(control.text), dialog.handle());
    button->setDefault(control.has(ControlStyle::defaultButton));
    QObject::connect(button, &QPushButton::clicked, [&dialog, &control] {
        if (control.has(ControlStyle::helpButton)) {
            dialog.requestHelp();
        } else {
            dialog.sendCommand(control.id);
        }
    });
    return button;
}

QWidget* makeRadioButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QRadioButton(toQString(control.text), parent);
    // The button groups are children of the dialog in order of creation, so the last one is the
    // group still being filled. A first radio button without a group start gets a new group too,
    // as there is none to join.
    const QList<QButtonGroup*> groups = parent->findChildren<QButtonGroup*>();
    const bool startsGroup = control.has(ControlStyle::groupStart) || groups.isEmpty();
    (startsGroup ? new QButtonGroup(parent) : groups.last())->addButton(button);
    // Tab reaches the selected button of a group, and the rest take the focus by a click.
    // Selecting another button toggles both, so the tab stop moves along.
    QObject::connect(button, &QRadioButton::toggled, [button](bool selected) {
        button->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return button;
}

QWidget* makeEntryField(const ControlTemplate& control, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaxLength(control.limit);
    return field;
}

/// A list whose selection the user can move but not clear, and in which only the left button double-clicks.
class ListBox : public QListWidget {
public:
    using QListWidget::QListWidget;

private:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        // Qt asks here what a click or key should do to the selection. A click on blank space has
        // no valid index, and Ctrl with a click on the selected line yields Deselect; both become
        // no update, while a plain move to another line passes unchanged.
        const auto command = QListWidget::selectionCommand(index, event);
        const bool clears = !index.isValid() || command.testFlag(QItemSelectionModel::Deselect);
        return clears ? QItemSelectionModel::NoUpdate : command;
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            QListWidget::mouseDoubleClickEvent(event);
        }
    }
};

QWidget* makeListBox(QWidget* parent) {
    auto* list = new ListBox(parent);
    list->setUniformItemSizes(true);
    return list;
}

QWidget* makeSpinButton(const ControlTemplate& control, QWidget* parent) {
    auto* box = new SpinBox(parent);
    box->setAlignment(alignmentOf(control));
    box->setButtonSymbols(control.has(ControlStyle::master) ? SpinBox::UpDownArrows : SpinBox::NoButtons);
    box->setZeroPadded(control.has(ControlStyle::zeroPadded));
    return box;
}

QWidget* makeSlider(const ControlTemplate& control, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The limit counts positions, which start at 0: a limit of 5 gives the values 0 to 4.
    slider->setRange(0, control.limit - 1);
    slider->setPageStep(1);
    slider->setTracking(false);
    return slider;
}

QWidget* makeWidget(const ControlTemplate& control, IFrameWindow& dialog) {
    QWidget* parent = dialog.handle();
    switch (control.kind) {
        case ControlKind::staticText:
            return makeStaticText(control, parent);
        case ControlKind::groupBox:
            return new QGroupBox(toQString(control.text), parent);
        case ControlKind::blackRectangle:
            return makeBlackRectangle(parent);
        case ControlKind::bitmap:
            return makeImage(IResourceLibrary().loadBitmap(control.id), bitmapMagnification, parent);
        case ControlKind::icon:
            return makeImage(IResourceLibrary().loadIcon(control.id), 1, parent);
        case ControlKind::pushButton:
            return makePushButton(control, dialog);
        case ControlKind::checkBox:
            return new QCheckBox(toQString(control.text), parent);
        case ControlKind::radioButton:
            return makeRadioButton(control, parent);
        case ControlKind::entryField:
            return makeEntryField(control, parent);
        case ControlKind::listBox:
            return makeListBox(parent);
        case ControlKind::spinButton:
            return makeSpinButton(control, parent);
        case ControlKind::slider:
            return makeSlider(control, parent);
    }
    throw IException("Unknown kind of control");
}

void applyFocusStyles(const ControlTemplate& control, QWidget& widget) {
    // Handled as a set of bits: StrongFocus, 11, becomes 10 without the tab bit and still takes a
    // click.
    unsigned policy = widget.focusPolicy();
    // A radio button becomes a tab stop when it is selected.
    if (!control.has(ControlStyle::tabStop) || control.kind == ControlKind::radioButton) {
        policy &= ~Qt::TabFocus;
    }
    if (control.has(ControlStyle::helpButton)) {
        // Keeps at most the tab bit, so a click on the help button leaves the focus on the control
        // in use. If it is no tab stop either, 10 becomes 0, which is NoFocus.
        policy &= Qt::TabFocus;
    }
    widget.setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

/// Has the arrow keys go round the enabled ones of `buttons`. Qt's would follow the tab stops instead.
void linkByArrowKeys(const std::vector<QWidget*>& buttons) {
    for (QWidget* button : buttons) {
        EventFilter::install(button, QEvent::KeyPress, button, [buttons, button](QEvent& event) {
            const int key = static_cast<QKeyEvent&>(event).key();
            std::vector<QWidget*> round = buttons;
            if (key == Qt::Key_Left || key == Qt::Key_Up) {
                std::reverse(round.begin(), round.end());
            } else if (key != Qt::Key_Right && key != Qt::Key_Down) {
                return false;
            }
            // Puts this button first, so that the search after it covers the others once and wraps
            // round. With A, B and C, Right on B gives B, C, A and tries C before A; Left starts
            // from C, B, A and gives B, A, C.
            std::rotate(round.begin(), std::find(round.begin(), round.end(), button), round.end());
            const auto next = std::find_if(round.begin() + 1, round.end(),
                                           [](const QWidget* other) { return other->isEnabled(); });
            if (next == round.end()) {
                // With no other enabled button the key is left to Qt.
                return false;
            }
            (*next)->setFocus(Qt::TabFocusReason);
            return true;
        });
    }
}

}  // namespace

void buildDialog(IFrameWindow& dialog, const DialogTemplate& dialogTemplate) {
    QWidget& frame = *dialog.handle();
    frame.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
    frame.setWindowTitle(toQString(dialogTemplate.title));

    // Kept in the template's order, because the layout pairs widgets with controls by index.
    std::vector<QWidget*> widgets;
    std::vector<QWidget*> buttonsOfGroup;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = widgets.emplace_back(makeWidget(control, dialog));
        widget->setObjectName(QString::number(control.id.value()));
        if (control.has(ControlStyle::monospaced)) {
            widget->setFont(monospacedFont());
        }
        applyFocusStyles(control, *widget);
        // A group start on any kind of control closes the group before it, and must do so before
        // this control is added. Given buttons A and B, a check box that starts a group, then
        // button C, A and B are linked and C begins anew.
        if (control.has(ControlStyle::groupStart)) {
            linkByArrowKeys(std::exchange(buttonsOfGroup, {}));
        }
        if (control.kind == ControlKind::pushButton) {
            buttonsOfGroup.push_back(widget);
        }
    }
    // No group start follows the last group, so it is linked here.
    linkByArrowKeys(buttonsOfGroup);
    layOutDialog(frame, dialogTemplate, widgets);
}
