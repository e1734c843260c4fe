/*
 * Draws the sky for a given view and checks single pels, the lit area or the number of pels of a
 * colour. Most expectations rest on a scale of about six pels to the degree, with y growing
 * upwards and the view direction at the centre of the window. Small databases built in the test
 * keep other objects out of the picture, while the winter sky and the switches use the fixture's
 * own. Preferences are set before pictureOf, which turns the view, starts the canvas, draws a
 * frame and copies it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "tests/support/picture.h"
#include "tests/support/sky_fixture.h"
#include "tools/database_image.h"
#include "ui/canvas/grid.h"
#include "ui/canvas/stars.h"

// The expected pels of real objects were worked out by spherical trigonometry, from their altitude and
// azimuth.

namespace {

// As the whole list of line points, this gives a sky without figures.
const ConstellationLinePoint endMarker = {ConstellationLinePoint::endMarker, 0.0};

Picture pictureOf(SkyFixture& sky, int altitude, int azimuth) {
    sky.canvas.setViewAltitude(altitude);
    sky.canvas.setViewAzimuth(azimuth);
    sky.start();
    sky.canvas.drawFrame();
    return Picture(sky.canvas);
}

/// A point on the meridian at the fake clock's noon, which looking straight up is `degrees` north of the
/// centre.
std::pair<double, double> northOfZenith(double degrees) {
    // A point on the meridian has the local sidereal time as its right ascension, and the zenith
    // has the latitude, 40 degrees, as its declination. So 10.1 gives declination 50.1, and -100
    // gives -60.
    return {hoursToRadians(18.6973746), degreesToRadians(40.0 + degrees)};
}

TEST(MagnitudeClasses, CutTheMagnitudesIntoEqualSteps) {
    // The rows fit a whole-numbered step of (limit + 150) / number of sizes. For 600, 7 and 1 that
    // is 750 / 7 = 107, so size 2 begins at 600 - 107 = 493 and size 7 at 600 - 642 = -42. At -150
    // a star comes out one size above `brightest`.
    const struct {
        int limit, brightest, dimmest, magnitude, size;
    } cases[] = {
        {600, 7, 1, 600, 1},  {600, 7, 1, 494, 1}, {600, 7, 1, 493, 2}, {600, 7, 1, 173, 4},
        {600, 7, 1, 172, 5},  {600, 7, 1, -41, 6}, {600, 7, 1, -42, 7}, {600, 4, 4, -149, 4},
        {600, 4, 4, -150, 5}, {600, 7, 7, 600, 7}, {450, 5, 2, 450, 2}, {450, 5, 2, 0, 5},
        {450, 5, 2, -150, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MagnitudeClasses(c.limit, c.brightest, c.dimmest).sizeOf(c.magnitude), c.size)
            << c.magnitude;
    }
}

TEST(Frame, ShowsTheWinterSkyTheRightWayRound) {
    const FakeComputerClock midnight(IDate(1, 1, 2000), ITime(0));
    SkyFixture sky;
    sky.preferences.setLimitingMagnitude(200);
    sky.preferences.setConstellationLines(false);
    sky.preferences.setDeepSky(true);

    const Picture south = pictureOf(sky, 45, 180);
    // The outermost pels of a disc of radius 2 around (393, 230).
    for (const IPoint tip : {IPoint{391, 230}, {395, 230}, {393, 228}, {393, 232}}) {
        EXPECT_EQ(south.at(tip), rgb(Color::white)) << "Sirius, with the largest image";
    }
    EXPECT_EQ(south.at({467, 374}), rgb(Color::white)) << "Betelgeuse";
    EXPECT_EQ(south.at({526, 279}), rgb(Color::white)) << "Rigel";
    EXPECT_EQ(south.at({390, 206}), rgb(Color::paleGray)) << "M41";
    EXPECT_EQ(south.at({394, 206}), rgb(Color::paleGray));

    const Picture north = pictureOf(sky, 45, 0);
    EXPECT_EQ(north.at({397, 273}), rgb(Color::white)) << "Polaris";
    EXPECT_EQ(north.at({554, 341}), rgb(Color::white)) << "Dubhe";
    EXPECT_EQ(north.at({635, 204}), rgb(Color::white)) << "Alkaid";
}

TEST(Frame, ShowsTheSunTheMoonAndThePlanetsAsLabelledDiscs) {
    const FakeComputerClock noon;
    SkyFixture sky(databaseImage({}, {&endMarker, 1}, {}));
    sky.preferences.setPlanets(true);
    sky.preferences.setHorizon(false);
    const Picture picture = pictureOf(sky, 30, 200);

    const struct {
        IPoint centre;
        int radius;
        Color color;
    } bodies[] = {{{289, 292}, 5, Color::yellow},
                  {{631, 252}, 5, Color::paleGray},
                  {{519, 253}, 3, Color::green},   // Venus
                  {{472, 316}, 3, Color::green}};  // Pluto
    for (const auto& [centre, radius, color] : bodies) {
        // The last pel of the disc and the first one beyond it fix the radius exactly: for the
        // first body (294, 292) is yellow and (295, 292) is black.
        EXPECT_EQ(picture.at({centre.x + radius, centre.y}), rgb(color));
        EXPECT_EQ(picture.at({centre.x, centre.y - radius}), rgb(color));
        EXPECT_EQ(picture.at({centre.x + radius + 1, centre.y}), 0);
        EXPECT_EQ(picture.at({centre.x, centre.y - radius - 1}), 0);
        // Any lit pel in a stretch of 17, on the row 14 above the centre, will do as proof of a
        // label.
        std::uint32_t labelInk = 0;
        for (int x = centre.x - 8; x <= centre.x + 8; ++x) {
            labelInk |= picture.at({x, centre.y + 14});
        }
        EXPECT_NE(labelInk, 0);
    }
}

TEST(Frame, StopsAtTheFirstStarBeyondTheLimit) {
    const FakeComputerClock noon;
    std::vector<StarRecord> stars;
    // The third star is bright enough to be seen but follows one beyond the limit, so its absence
    // shows that drawing stops there instead of skipping. The first, 10.1 degrees north, lands 60
    // pels above the centre, at y = 360.
    for (const std::int16_t magnitude : {600, 601, 100}) {
        const auto [rightAscension, declination] =
            northOfZenith(10.1 * static_cast<double>(stars.size() + 1));
        stars.push_back({rightAscension, declination, magnitude});
    }
    SkyFixture sky(databaseImage(stars, {&endMarker, 1}, {}));
    EXPECT_EQ(pictureOf(sky, 90, 180).litArea(), (IRectangle{400, 360, 1, 1}));
}

TEST(Frame, BreaksAFigureAtAMarkerOrBehindTheViewerButNotAtTheEdge) {
    const FakeComputerClock noon;
    const auto vertex = [](double degrees) {
        const auto [rightAscension, declination] = northOfZenith(degrees);
        return ConstellationLinePoint{rightAscension, declination};
    };
    // The first two points make a line, which the negative right ascension then ends. The point at
    // 10.1 stays alone, as the next is behind the viewer. From -10.1 to -60 the line leaves the
    // window but is drawn up to its edge. The point after the end marker must not be read.
    const std::vector<ConstellationLinePoint> lines = {vertex(30.1), vertex(20.1), {-0.5, 0.0},
                                                       vertex(10.1), vertex(-100), vertex(-10.1),
                                                       vertex(-60),  endMarker,    vertex(40.1)};
    SkyFixture sky(databaseImage({}, lines, {}));
    const Picture picture = pictureOf(sky, 90, 180);
    EXPECT_EQ(picture.litArea(), (IRectangle{400, 0, 1, 481}));
    // The first line runs from y = 420 to 480, which is 61 pels, and the second from 240 down to
    // 0, which is 241.
    EXPECT_EQ(picture.count(Color::blue), 61 + 241);
}

TEST(Frame, PutsTheGroundBelowTheHorizon) {
    SkyFixture sky(databaseImage({}, {&endMarker, 1}, {}), {1200, 1200});
    EXPECT_EQ(pictureOf(sky, 90, 180).litArea(), IRectangle{});

    const Picture level = pictureOf(sky, 0, 77);
    EXPECT_NEAR(level.litArea().width, 1080, 2);
    EXPECT_EQ(level.litArea().bottom + level.litArea().height, 601);
    // Ninety degrees at six pels each make the radius 540. About a quarter of the pels in the
    // lower half of that disc are brown.
    const double halfDisc = pi * 540 * 540 / 2;
    EXPECT_NEAR(level.count(Color::brown) / halfDisc, 0.25, 0.01);

    const Picture raised = pictureOf(sky, 30, 0);
    // Raising the view by 30 degrees moves the horizon down by 180 pels, from about y = 600 to
    // 420.
    EXPECT_EQ(raised.at({600, 421}), rgb(Color::brown));
    EXPECT_EQ(raised.at({600, 422}) | raised.at({601, 422}) | raised.at({600, 500}), 0);
}

TEST(Frame, DotsTheGridAroundThePole) {
    EXPECT_EQ(gridPoints().size(), 181 + 23 * 179 + 24 * 154 + 360);

    SkyFixture sky(databaseImage({}, {&endMarker, 1}, {}), {124, 124});
    sky.preferences.setCelestialGrid(true);
    const Picture picture = pictureOf(sky, 40, 0);
    int onParallel80 = 0;
    for (int y = 0; y < 124; ++y) {
        for (int x = 0; x < 124; ++x) {
            // The pole is at the centre, so the parallel of 80 degrees is a ring of radius 60. Two
            // pels of tolerance allow for rounding, yet leave out points at 79 and 81 degrees,
            // which are six pels away.
            const bool onRing = std::abs(std::hypot(x - 62, y - 62) - 60.0) < 2.0;
            onParallel80 += onRing && picture.at({x, y}) == rgb(Color::deepCyan) ? 1 : 0;
        }
    }
    EXPECT_EQ(picture.at({62, 62}), rgb(Color::deepCyan));
    EXPECT_EQ(onParallel80, 72);
}

TEST(Frame, EachSwitchChangesThePicture) {
    const FakeComputerClock noon;
    SkyFixture sky;
    switchEverythingOn(sky.preferences);
    const Picture everything = pictureOf(sky, 30, 180);
    for (const auto setter : objectSwitches) {
        (sky.preferences.*setter)(false);
        EXPECT_FALSE(pictureOf(sky, 30, 180) == everything);
        (sky.preferences.*setter)(true);
        // Also makes sure that the next switch is again tried against the full picture.
        EXPECT_TRUE(pictureOf(sky, 30, 180) == everything);
    }
}

}  // namespace
