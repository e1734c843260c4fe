// What a full frame costs, against the least that it could: 1920 by 1080 pels, stars to magnitude 7.0,
// everything switched on, view altitude 30.

#include <cstdio>
#include <map>
#include <span>

#include <QImage>

#include <benchmark/benchmark.h>

#include "platform/windows/application.h"
#include "resources/resources.h"
#include "sky/angles.h"
#include "tests/support/sky_fixture.h"
#include "tools/database_image.h"
#include "ui/canvas/constellation_table.h"
#include "ui/canvas/grid.h"

namespace {

constexpr ISize windowSize = {1920, 1080};
constexpr int viewAltitude = 30;

/// The real sky, with each star repeated `copies` times around the pole.
std::string databaseWithStarsTimes(int copies) {
    // Only the stars are multiplied; lines and deep-sky objects pass through unchanged, so the
    // star count is what tells the frame benchmarks apart.
    const StarCatalog real(builtDatabase());
    std::vector<StarRecord> stars;
    for (const StarRecord& star : std::span(real.stars(), real.starCount())) {
        for (int copy = 0; copy < copies; ++copy) {
            // The copies are spread evenly in right ascension and keep their declination. Of ten,
            // copy 3 is shifted by 2 * pi * 3 / 10, or 108 degrees; with one copy the shift is 0.
            stars.push_back({reduced(star.rightAscension + 2 * pi * copy / copies, 2 * pi), star.declination,
                             star.magnitude});
        }
    }
    const ConstellationLinePoint* last = real.constellationLines();
    // The line table carries no count, so its end is found by the marker. The `last + 1` below
    // keeps the marker in the copy, as loops like the one in `projectedPositions` stop at nothing
    // else.
    while (last->rightAscension != ConstellationLinePoint::endMarker) {
        ++last;
    }
    return databaseImage(stars, {real.constellationLines(), last + 1},
                         std::span(real.deepSkyObjects(), real.deepSkyCount()));
}

// The frame drawn here comes before any timing, so what only a first frame has to do is not
// measured.
void showEverything(SkyFixture& sky) {
    switchEverythingOn(sky.preferences);
    sky.canvas.setViewAltitude(viewAltitude);
    sky.start();
    sky.canvas.drawFrame();
}

/// Every position that a frame projects, but for the ten bodies of the solar system.
std::vector<GridPoint> projectedPositions(const StarCatalog& catalog) {
    std::vector<GridPoint> positions = gridPoints();
    for (const StarRecord& star : std::span(catalog.stars(), catalog.starCount())) {
        positions.push_back({star.rightAscension, star.declination});
    }
    for (const DeepSkyRecord& object : std::span(catalog.deepSkyObjects(), catalog.deepSkyCount())) {
        positions.push_back({object.rightAscension, object.declination});
    }
    for (const auto* point = catalog.constellationLines();
         point->rightAscension != ConstellationLinePoint::endMarker; ++point) {
        // A negative right ascension is an entry without a position, so it adds no projection to
        // the floor.
        if (point->rightAscension >= 0.0) {
            positions.push_back({point->rightAscension, point->declination});
        }
    }
    for (const ConstellationInfo& label : constellationTable) {
        positions.push_back(
            {hoursToRadians(label.rightAscensionHours), degreesToRadians(label.declinationDegrees)});
    }
    return positions;
}

/// One fill of the image, and the same projections with nothing drawn.
void floorOfAFrame(benchmark::State& state) {
    // Declared outside the block because the positions must outlive the fixture, which is gone
    // before the timing begins.
    std::vector<GridPoint> positions;
    {
        SkyFixture sky;
        showEverything(sky);  // which leaves its view matrix behind
        positions = projectedPositions(sky.catalog);
    }
    // One scale serves both axes: 180 degrees fill the height, so 1080 pels give about 344 pels
    // per radian.
    const double pelsPerRadian = windowSize.height / pi;
    const Projection projection{viewMatrix, pelsPerRadian, pelsPerRadian};
    QImage image(windowSize.width, windowSize.height, QImage::Format_RGB32);

    // The timer starts at the first `KeepRunning`, which leaves all the preparation above out of
    // the result.
    while (state.KeepRunning()) {
        image.fill(Qt::black);
        for (const GridPoint& position : positions) {
            // Fresh copies for each position, so that nothing done to x and y carries over to the
            // next. `DoNotOptimize` stops the compiler from dropping projections whose results
            // nobody reads.
            auto [x, y] = windowSize;
            benchmark::DoNotOptimize(projection.project(position.rightAscension, position.declination, x, y));
        }
    }
}

/// From taking the presentation space to releasing it.
void frame(benchmark::State& state, int starsTimes) {
    // The database is rebuilt even for a factor of 1, so both frame benchmarks take their stars by
    // the same route.
    SkyFixture sky(databaseWithStarsTimes(starsTimes), windowSize);
    showEverything(sky);
    while (state.KeepRunning()) {
        sky.canvas.drawFrame();
    }
}

/// Keeps the median of each benchmark's repetitions.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> medians;

private:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The library also reports the single repetitions and other aggregates; these are
            // neither kept nor printed.
            if (run.aggregate_name == "median") {
                // The function name is the bare registered name, without the suffixes for
                // repetitions or minimum time, so `main` can look it up as "frame".
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    useOffscreenDisplay();
    const ICurrentApplication application;
    bindProgramResources();
    // Lives until `main` returns, and so covers every benchmark that is run below.
    const FakeComputerClock midnight(IDate(1, 1, 2000), ITime(0));

    // The number after `frame` is handed on as `starsTimes`. The names are also the keys by which
    // the medians are fetched below, so change them together.
    for (auto* registered : {benchmark::RegisterBenchmark("floor", floorOfAFrame),
                             benchmark::RegisterBenchmark("frame", frame, 1),
                             benchmark::RegisterBenchmark("frame_10x_stars", frame, 10)}) {
        registered->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(0.1)->Repetitions(21);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto& medians = reporter.medians;
    // A floor of 4 ms and a frame of 8 ms would print 2.00. `operator[]` yields 0 for a benchmark
    // that a command line filter left out, so a ratio has meaning only if both of its benchmarks
    // ran.
    std::printf("\na full frame:        %.2f times the floor (target: at most 2.5)\n",
                medians["frame"] / medians["floor"]);
    std::printf("ten times the stars: %.2f times a full frame (target: at most 10)\n",
                medians["frame_10x_stars"] / medians["frame"]);
}
