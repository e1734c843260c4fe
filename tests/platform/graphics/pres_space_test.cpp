/*
 * Draws on a shown canvas of 200 by 100 pels and examines the result. draw() starts from black,
 * runs the caller's steps and lets the IPresSpace end before it takes the Picture, because a
 * drawing becomes visible only when finished. Expectations are in pels counted from the lower
 * left, so they hold at either scale factor; the checks that go through pixels() see device
 * pixels, counted from the top.
 */
#include <set>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/windows/canvas.h"
#include "platform/windows/handler.h"
#include "resources/ids.h"
#include "tests/support/environment.h"
#include "tests/support/picture.h"
#include "tests/support/user.h"

namespace {

class PaintCounter : public IPaintHandler {
public:
    int count = 0;

private:
    bool paintWindow(IEvent& /*event*/) override {
        ++count;
        return true;
    }
};

/// These run at scale factors 1 and 2, and must find the same pels.
class PresSpace : public testing::Test {
protected:
    PresSpace() {
        paints.handleEventsFor(&canvas);
        frame.setClient(&canvas);
        // Fixed before the window is shown, so that no layout changes the size the tests count on.
        canvas.handle()->setFixedSize(200, 100);
        showAndActivate(frame.handle());
    }

    Picture draw(const std::function<void(IPresSpace&)>& drawing) {
        {
            IPresSpace hps = canvas.presSpace();
            hps.fill(Color::black);
            drawing(hps);
        }
        return Picture(canvas);
    }

    Picture label(const IFont& font) {
        canvas.setFont(font);
        return draw([](IPresSpace& hps) { hps.drawText({10, 30}, "HOT"); });
    }

    IFrameWindow frame{"", WindowId::main};
    ICanvas canvas{{}, &frame};
    PaintCounter paints;
};

TEST_F(PresSpace, PelsAreSquareCountFromTheLowerLeftAndMix) {
    const Picture picture = draw([](IPresSpace& hps) {
        hps.setColor(Color::brown);
        // Three pels lie inside and four just beyond each edge; those must vanish, not wrap round
        // to the other side.
        for (const IPoint pel : {IPoint{0, 0}, {199, 99}, {5, 5}, {-1, 50}, {200, 50}, {50, -1}, {50, 100}}) {
            hps.setPel(pel);
        }
        // Brown ored into brown changes nothing, and overpainting then leaves pure deep cyan at
        // {199, 99}. At {5, 5} it is ored into brown: 0x905820 | 0x008080 = 0x90D8A0.
        hps.setMix(Mix::bitwiseOr);
        hps.setPel({199, 99});
        hps.setMix(Mix::overpaint);
        hps.setColor(Color::deepCyan);
        hps.setPel({199, 99});
        hps.setMix(Mix::bitwiseOr);
        hps.setPel({5, 5});
    });
    EXPECT_EQ(picture.at({199, 99}), 0x008080);
    EXPECT_EQ(picture.at({5, 5}), 0x90D8A0);
    EXPECT_EQ(picture.count(Color::black), 200 * 100 - 3);

    const QImage& pixels = picture.pixels();
    const int scale = testScale();
    ASSERT_EQ(pixels.width(), 200 * scale);
    // The lowest left pel covers scale by scale pixels: column scale - 1 is its last, and column
    // scale belongs to its black neighbour.
    EXPECT_EQ(pixels.pixelColor(scale - 1, pixels.height() - 1), QColor(144, 88, 32));
    EXPECT_EQ(pixels.pixelColor(scale, pixels.height() - 1), Qt::black);
}

TEST_F(PresSpace, ShapesCoverTheirPelsAndNoOthers) {
    const Picture line = draw([](IPresSpace& hps) {
        hps.move({30, 10});
        hps.line({-30, 30});
    });
    // The line crosses x = 0 at y = 20, so columns 0 to 30 and rows 10 to 20 remain, with one pel
    // in each column.
    EXPECT_EQ(line.litArea(), (IRectangle{0, 10, 31, 11}));
    EXPECT_EQ(line.count(Color::white), 31);

    const Picture disc = draw([](IPresSpace& hps) { hps.drawDisc({20, 30}, 3); });
    // A radius of 3 gives 2 * 3 + 1 = 7 pels across, centre included, and the corners stay dark.
    EXPECT_EQ(disc.litArea(), (IRectangle{17, 27, 7, 7}));
    EXPECT_EQ(disc.at({17, 27}), 0);

    const Picture area = draw([](IPresSpace& hps) {
        hps.setPattern(Pattern::oneInFour);
        hps.drawArea(std::vector<IPoint>{{10, 10}, {51, 10}, {51, 51}, {10, 51}});
    });
    EXPECT_EQ(area.litArea(), (IRectangle{10, 10, 42, 42}));
    // Corners are inclusive, so a side has 42 pels. The outline is solid with 4 * 41 = 164, and
    // the 40 by 40 inside is a quarter filled with 400.
    EXPECT_EQ(area.count(Color::white), 4 * 41 + 40 * 40 / 4);

    const Picture star = draw([](IPresSpace& hps) {
        hps.fill(Color::green);
        hps.drawBitmap(IBitmapHandle(BitmapId::star2), {0, 50});
    });
    EXPECT_EQ(star.at({0, 50}), 0xFFFFFF);
    // The star changes four pels, and this one mixes with the background: it keeps its full green
    // and gains half of red and blue.
    EXPECT_EQ(star.at({1, 50}), 0x80FF80);
    EXPECT_EQ(star.count(Color::green), 200 * 100 - 4);
}

TEST_F(PresSpace, TextStandsOnItsBaselineIsSmoothAndIsOredIn) {
    IFont font;
    font.pointSize = 24;
    const IRectangle ink = label(font).litArea();
    EXPECT_NEAR(ink.bottom, 30, 1);
    EXPECT_NEAR(ink.left + ink.width, 10 + canvas.presSpace().textSize("HOT").width, 2);

    const Picture picture = draw([](IPresSpace& hps) {
        hps.fill(Color::green);
        hps.setColor(Color::yellow);
        hps.drawText({-5, 90}, "HOT");
    });
    std::set<int> reds;
    for (int y = 0; y < picture.pixels().height(); ++y) {
        for (int x = 0; x < picture.pixels().width(); ++x) {
            // Yellow and green differ only in red, so the other two channels must stay constant
            // under the letters.
            ASSERT_EQ(picture.pixels().pixel(x, y) & 0xFFFF, 0xFF00);
            reds.insert(qRed(picture.pixels().pixel(x, y)));
        }
    }
    // Hard edges would give just two reds, that of the ground and that of the letters; smooth ones
    // give steps between.
    EXPECT_GT(reds.size(), 8);
}

TEST_F(PresSpace, EveryFontAttributeShows) {
    IFont plain;
    plain.pointSize = 18;
    for (const auto attribute :
         {&IFont::bold, &IFont::italic, &IFont::underscore, &IFont::strikeout, &IFont::outline}) {
        IFont font = plain;
        font.*attribute = true;
        EXPECT_GT(label(font).litArea().width, 0);
        EXPECT_FALSE(label(font) == label(plain));
    }

    // A face that does not exist and an enormous size must still leave some ink.
    plain.name = "No Such Face";
    plain.pointSize = 32767;
    EXPECT_GT(label(plain).litArea().width, 0);
}

TEST_F(PresSpace, APictureShowsOnlyWhenFinishedAndAsksForNoOther) {
    draw([](IPresSpace& hps) { hps.fill(Color::green); });
    ASSERT_TRUE(waitUntil([&] { return paints.count > 0; }));
    // Takes in paint events still pending from the first picture, so that the count restarts from
    // a quiet state.
    QCoreApplication::processEvents();
    paints.count = 0;

    const Picture next = draw([&](IPresSpace& hps) {
        // The new drawing has already been filled with black, yet the canvas must still show the
        // finished green one.
        EXPECT_EQ(Picture(canvas).count(Color::green), 200 * 100);
        hps.fill(Color::yellow);
    });
    EXPECT_EQ(next.count(Color::yellow), 200 * 100);
    QCoreApplication::processEvents();
    // A second round catches a paint that was only requested during the first.
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);

    // Until there is a picture of the new size, the old one stands in the middle.
    canvas.handle()->setFixedSize(220, 140);
    EXPECT_TRUE(waitUntil([&] { return paints.count > 0; }));
    // The margins are (220 - 200) / 2 = 10 and (140 - 100) / 2 = 20.
    EXPECT_EQ(Picture(canvas).litArea(), (IRectangle{10, 20, 200, 100}));
}

}  // namespace
