#include "ui/canvas/projection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky/angles.h"

namespace {

TEST(Projection, PlacesPointsByTheirAngleFromTheViewDirection) {
    // Through the identity the view is on the north pole, with 0h upwards and 6h to the right.
    const Projection projection{identityMatrix, radiansToDegrees(2.0), radiansToDegrees(1.0)};
    using enum Projection::Result;
    const struct {
        double hours, degrees;
        ISize window;
        Projection::Result result;
        IPoint pel;
    } cases[] = {
        {0, 90, {801, 601}, inside, {400, 300}},    {0, 39.5, {800, 600}, inside, {400, 350}},
        {12, 39.5, {800, 600}, inside, {400, 250}},  // truncated towards the centre
        {6, 39.75, {800, 600}, inside, {500, 300}},  // each axis has its own scale
        {18, 39.75, {201, 600}, inside, {0, 300}},  {18, 39.25, {201, 600}, outside, {-1, 300}},
        {0, 39.5, {800, 99}, outside, {400, 99}},   {0, -0.001, {800, 600}, behind, {800, 600}},
        {NAN, 45, {800, 600}, behind, {800, 600}},  {0, INFINITY, {800, 600}, behind, {800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hours << "h " << c.degrees);
        auto [x, y] = c.window;
        EXPECT_EQ(projection.project(hoursToRadians(c.hours), degreesToRadians(c.degrees), x, y), c.result);
        EXPECT_EQ(x, c.pel.x);
        EXPECT_EQ(y, c.pel.y);
    }
    EXPECT_EQ(projection.offsetOf({0.0, 0.0, std::nextafter(1.0, 2.0)}), IPoint{});
}

}  // namespace
