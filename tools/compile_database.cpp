// Compiles the sky tables of data/ into the star database.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <vector>

#include "platform/base/file.h"
#include "sky/angles.h"
#include "tools/database_image.h"

namespace {

/// Every table has a heading, and rows that start with a position in degrees and one more field.
template <typename Field>
struct Row {
    double rightAscension = 0.0;
    double declination = 0.0;
    Field field = {};
};

/// The positions come out in radians.
template <typename Field>
std::vector<Row<Field>> readTable(const std::filesystem::path& path) {
    std::string contents = readWholeFile(path);
    // The streams below split at white space, so commas become blanks. A text field therefore ends
    // at its first blank, and whatever follows the third field of a row is ignored.
    std::replace(contents.begin(), contents.end(), ',', ' ');
    const std::vector<std::string_view> lines = splitLines(contents);

    std::vector<Row<Field>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Row<Field> row;
        std::istringstream fields{std::string(lines[i])};
        fields >> row.rightAscension >> row.declination >> row.field;
        // In the database a negative right ascension would be taken for a marker.
        if (!fields || row.rightAscension < 0.0 || row.rightAscension >= fullCircle ||
            std::abs(row.declination) > 90.0) {
            throw IException(path.string() + ":" + std::to_string(i + 1) + ": not a valid row");
        }
        rows.push_back({degreesToRadians(row.rightAscension), degreesToRadians(row.declination), row.field});
    }
    return rows;
}

std::vector<StarRecord> readStars(const std::filesystem::path& path) {
    std::vector<StarRecord> stars;
    for (const auto& [rightAscension, declination, magnitude] : readTable<double>(path)) {
        // Magnitudes are stored in hundredths. They are rounded because 0.29 * 100 comes out just
        // below 29 in binary, and a plain cast would store 28.
        stars.push_back(
            {rightAscension, declination, static_cast<std::int16_t>(std::lround(magnitude * 100))});
    }
    // Brightest first. Stars of equal magnitude keep the order of the table, so the result does
    // not depend on how a library happens to sort.
    std::stable_sort(stars.begin(), stars.end(),
                     [](const StarRecord& a, const StarRecord& b) { return a.magnitude < b.magnitude; });
    return stars;
}

// Flattens the strokes into one list: rows with the strokes 1, 1, 2, 2 come out as two points, a
// pen-up marker, two points and the end marker.
std::vector<ConstellationLinePoint> readLines(const std::filesystem::path& path) {
    std::vector<ConstellationLinePoint> points;
    int previousStroke = 0;
    for (const auto& [rightAscension, declination, stroke] : readTable<int>(path)) {
        // The first row has no stroke before it, so its number may be anything without putting a
        // marker at the front.
        if (!points.empty() && stroke != previousStroke) {
            points.push_back({ConstellationLinePoint::penUpMarker, 0.0});
        }
        points.push_back({rightAscension, declination});
        previousStroke = stroke;
    }
    // An empty table still gets this marker, since the drawing loop runs until it meets one.
    points.push_back({ConstellationLinePoint::endMarker, 0.0});
    return points;
}

std::vector<DeepSkyRecord> readDeepSky(const std::filesystem::path& path) {
    std::vector<DeepSkyRecord> objects;
    for (const auto& [rightAscension, declination, name] : readTable<std::string>(path)) {
        objects.push_back(deepSkyRecord(name, rightAscension, declination));
    }
    return objects;
}

}  // namespace

int main(int argc, char** argv) {
    // The count includes the program's own name: three tables and the output path make 5.
    if (argc != 5) {
        std::cerr << "usage: compile_database STARS.csv LINES.csv DEEP_SKY.csv DATABASE\n";
        return EXIT_FAILURE;
    }
    try {
        replaceFile(argv[4], [argv] {
            return databaseImage(readStars(argv[1]), readLines(argv[2]), readDeepSky(argv[3]));
        });
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
