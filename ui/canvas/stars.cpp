/*
 * Draws the frame's stars as bitmaps that grow with brightness. `drawStars` cuts the magnitudes
 * into size classes once per frame, then walks the catalog, which must run from bright to faint
 * because the walk ends at the first star beyond the limit.
 */
#include "ui/canvas/stars.h"

#include <algorithm>
#include <span>

#include "ui/canvas/sky_canvas.h"

MagnitudeClasses::MagnitudeClasses(int limitingMagnitude, int brightestSize, int dimmestSize) {
    constexpr int brightEnd = -150;
    // With limit 600 and sizes 5 to 1 the step is 750 / 5 = 150 and the thresholds are 450, 300,
    // 150, 0, -150, -300. Magnitude 500 then has class 1, and -100 has class 5.
    const int step = (limitingMagnitude - brightEnd) / (brightestSize - dimmestSize + 1);
    // Starting higher for a larger `dimmestSize` keeps stars at the limit from falling into a
    // smaller class.
    int threshold = (dimmestSize - 1) * step + limitingMagnitude;
    for (int& next : thresholds_) {
        threshold -= step;
        next = threshold;
    }
}

int MagnitudeClasses::sizeOf(int magnitude) const {
    const auto* first = std::find_if(thresholds_.begin(), thresholds_.end(),
                                     [magnitude](int threshold) { return threshold < magnitude; });
    return 1 + static_cast<int>(first - thresholds_.begin());
}

void SkyCanvas::drawStars(IPresSpace& hps, int width, int height) const {
    const MagnitudeClasses classes(frame_.limitingMagnitude, frame_.brightestSize, frame_.dimmestSize);
    for (const StarRecord& star : std::span(starCatalog_->stars(), starCatalog_->starCount())) {
        if (star.magnitude > frame_.limitingMagnitude) {
            break;  // all that follow are fainter
        }
        int x = width;
        int y = height;
        if (project(star.rightAscension, star.declination, x, y) == Projection::Result::inside) {
            hps.drawBitmap(starBitmaps_[classes.sizeOf(star.magnitude) - 1], {x, y});
        }
    }
}
