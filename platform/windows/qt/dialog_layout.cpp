#include "platform/windows/qt/dialog_layout.h"

#include <algorithm>

#include <QListWidget>
#include <QStyle>

namespace {

/// Dialog units around the text of an entry field.
constexpr QMarginsF entryFieldBorder(2, 2, 2, 2);

/// In dialog units, with y downwards.
QRectF placeOf(const ControlTemplate& control, const DialogTemplate& dialogTemplate) {
    const auto [left, bottom, width, height] = control.place;
    const QRectF place(left, dialogTemplate.size.height - bottom - height, width, height);
    return control.kind == ControlKind::entryField ? place + entryFieldBorder : place;
}

/// Pels from the edge of a list box to its text.
int textInset(const QListWidget& list) {
    return list.frameWidth() + list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

/// The least that shows all of the control, in pels.
QSize neededSize(const ControlTemplate& control, const QWidget& widget) {
    const QSize hint = widget.sizeHint();
    const int character = widget.fontMetrics().averageCharWidth();
    if (control.has(ControlStyle::listHeader)) {
        // The list below it has lines a little longer, and a scroll bar beside them.
        return hint + QSize(3 * character + widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0);
    }
    switch (control.kind) {
        case ControlKind::pushButton:  // whose hint is as wide as any button's, however short its text
            return {
                widget.fontMetrics().horizontalAdvance(widget.property("text").toString()) + 2 * character,
                hint.height()};
        case ControlKind::entryField:
        case ControlKind::spinButton:
        case ControlKind::slider:
            return {0, hint.height()};
        case ControlKind::listBox:
            return {};
        default:
            return hint;
    }
}

/// Pels to a dialog unit: taken from the font, and enlarged if some control would not fit otherwise.
QSizeF dialogUnit(const QWidget& frame, const DialogTemplate& dialogTemplate,
                  const std::vector<QWidget*>& widgets) {
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QFontMetricsF metrics(frame.font());
    QSizeF unit(metrics.horizontalAdvance(letters) / static_cast<double>(letters.size()) / 4,
                metrics.height() / 8);
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        const QSize needed = neededSize(control, *widgets[i]);
        const QRectF place = placeOf(control, dialogTemplate);
        unit = unit.expandedTo({needed.width() / place.width(), needed.height() / place.height()});
    }
    return unit;
}

/// Edges are rounded, not sizes, so that controls which touch in the template neither part nor overlap.
QRect toPels(const QRectF& place, QSizeF unit) {
    const auto corner = [unit](QPointF point) {
        return QPointF(point.x() * unit.width(), point.y() * unit.height()).toPoint();
    };
    return {corner(place.topLeft()), corner(place.bottomRight()) - QPoint(1, 1)};
}

}  // namespace

void layOutDialog(QWidget& frame, const DialogTemplate& dialogTemplate,
                  const std::vector<QWidget*>& widgets) {
    const QSizeF unit = dialogUnit(frame, dialogTemplate, widgets);
    frame.setFixedSize(
        toPels(QRectF(0, 0, dialogTemplate.size.width, dialogTemplate.size.height), unit).size());

    QWidget* listHeader = nullptr;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        QWidget* widget = widgets[i];
        QRect place = toPels(placeOf(control, dialogTemplate), unit);
        if (control.kind == ControlKind::slider) {
            const int arm = widget->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, widget);
            const int inset = (place.width() / control.limit - arm) / 2;
            place.adjust(inset, 0, -inset, 0);
        }
        widget->setGeometry(place);

        if (control.has(ControlStyle::listHeader)) {
            listHeader = widget;
        } else if (const auto* list = qobject_cast<QListWidget*>(widget);
                   list != nullptr && listHeader != nullptr) {
            listHeader->move(list->x() + textInset(*list), listHeader->y());
        }
    }
}
