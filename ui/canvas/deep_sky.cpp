#include <span>

#include "ui/canvas/sky_canvas.h"

namespace {

/// Pels from an object to the start of its name.
constexpr int nameDistance = 8;

/// With its padding blanks, but only up to a zero byte.
std::string_view nameOf(const DeepSkyRecord& object) {
    const std::string_view field(object.name.data(), object.name.size());
    return field.substr(0, field.find('\0'));
}

}  // namespace

void SkyCanvas::drawDeepSky(IPresSpace& hps, int width, int height) const {
    hps.setColor(Color::paleGray);
    for (const DeepSkyRecord& object :
         std::span(starCatalog_->deepSkyObjects(), starCatalog_->deepSkyCount())) {
        int x = width;
        int y = height;
        if (project(object.rightAscension, object.declination, x, y) != Projection::Result::inside) {
            continue;
        }
        hps.drawBitmap(starBitmaps_.back(), {x, y});
        if (frame_.showDeepSkyNames) {
            const std::string_view name = nameOf(object);
            hps.drawText({x + nameDistance, y - hps.textSize(name).height / 3}, name);
        }
    }
}
