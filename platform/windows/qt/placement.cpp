/*
 * Converts between Qt's window geometry, with y downwards, and rectangles measured from the
 * desktop's bottom left corner, with y upwards. A rectangle that is out of reach on the present
 * screens is shrunk if need be and centred on the primary one.
 */
#include "platform/windows/qt/placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

/// Enough for the decoration of a window that has to be moved into reach.
constexpr QMargins decorationRoom(8, 40, 8, 8);

QRect desktop() {
    return QGuiApplication::primaryScreen()->virtualGeometry();
}

bool isWithinReach(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Touching one screen is enough, but a place larger than the whole desktop is refused.
    return place.width() <= desktop().width() && place.height() <= desktop().height() &&
           std::any_of(screens.begin(), screens.end(),
                       [&](const QScreen* screen) { return screen->availableGeometry().intersects(place); });
}

/// Keeps sums from overflowing, and is still far off any desktop.
int bounded(int pels) {
    constexpr int far = 1'000'000;
    return std::clamp(pels, -far, far);
}

}  // namespace

void giveDefaultSize(QWidget& window) {
    window.resize(window.screen()->availableSize() * 4 / 5);
}

IRectangle rectangleOnDesktop(const QWidget& window) {
    // On a desktop whose rows run from 0 to 1079, a window with its last row at 499 gets a bottom
    // of 580.
    const QRect place = window.geometry();
    return {place.left() - desktop().left(), desktop().bottom() - place.bottom(), place.width(),
            place.height()};
}

void placeOnDesktop(QWidget& window, const IRectangle& rectangle) {
    QRect place(0, 0, bounded(rectangle.width), bounded(rectangle.height));
    // The reverse of rectangleOnDesktop: a bottom of 580 puts the last row back at 1079 - 580 =
    // 499.
    place.moveBottomLeft(desktop().bottomLeft() +
                         QPoint(bounded(rectangle.left), -bounded(rectangle.bottom)));
    if (!isWithinReach(place)) {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry() - decorationRoom;
        place.setSize(place.size().boundedTo(room.size()));
        place.moveCenter(room.center());
    }
    window.setGeometry(place);
}
