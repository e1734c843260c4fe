/*
 * Describes the dialogs as data: a title, a size and a list of controls, each with its kind, id,
 * text, place and style. A place is left, bottom, width and height, and y grows upward, so the row
 * of OK buttons at y 7 to 10 is at the bottom. The order of a list matters, since a group runs
 * from a control with groupStart up to the next one that has it.
 */
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

using enum ControlKind;
using namespace ControlStyle;

// Several controls of one dialog share it, so it cannot pick one out.
constexpr IResourceId noId;
constexpr unsigned firstOfGroup = tabStop | groupStart;

// Opens a group, which the Cancel and Help buttons listed after it join by leaving out groupStart.
ControlTemplate okButton(IRectangle place) {
    return {pushButton, DialogCommand::ok, "OK", place, firstOfGroup | defaultButton};
}

ControlTemplate cancelButton(IRectangle place) {
    return {pushButton, DialogCommand::cancel, "Cancel", place, tabStop};
}

// clang-format off
DialogTemplate productInfoDialog() {
    // The numbers centre everything: the icon's 85 + 20 / 2, the texts' 10 + 170 / 2 and the
    // button's 75 + 40 / 2 all give 95, half the width of 190.
    return {WindowId::productInfo, "O r v a n e", {190, 98}, {
        {icon, WindowId::main, "", {85, 75, 20, 20}},
        {staticText, noId, "O r v a n e", {10, 60, 170, 10}, groupStart | centred},
        {staticText, noId, "Version 1.0", {10, 50, 170, 10}, groupStart | centred},
        {staticText, noId, "An astronomy program for the desktop", {10, 30, 170, 10}, groupStart | centred},
        okButton({75, 10, 40, 14}),
    }};
}

// The heading is one text whose spaces line up its columns with the list, so both are monospaced;
// it starts at y 123, just above the list's top of 58 + 64 = 122. Two buttons confirm, one for the
// list and one for the coordinates, with ids of their own instead of DialogCommand::ok, and no
// button is the default.
DialogTemplate locationDialog() {
    return {WindowId::location, "Location", {287, 147}, {
        {staticText, noId, "Select city:", {8, 133, 122, 8}, groupStart},
        {staticText, noId, "City                        Long    Lat     TZ", {13, 123, 262, 8},
         monospaced | listHeader},
        {listBox, ControlId::cityList, "", {12, 58, 262, 64}, firstOfGroup | monospaced},
        {staticText, noId, "or specify coordinates:", {8, 44, 157, 8}},
        {staticText, noId, "Long:", {13, 29, 26, 8}},
        {staticText, noId, "Lat:", {108, 29, 20, 8}},
        {staticText, noId, "TZ:", {200, 29, 20, 8}},
        {entryField, ControlId::longitude, "", {46, 29, 39, 8}, tabStop, 11},
        {entryField, ControlId::latitude, "", {135, 29, 39, 8}, tabStop, 10},
        {entryField, ControlId::timeZone, "", {226, 29, 38, 8}, tabStop, 10},
        {pushButton, ControlId::okCity, "OK City", {11, 8, 65, 13}, firstOfGroup},
        {pushButton, ControlId::okCoordinates, "OK Coordinates", {84, 8, 78, 13}, tabStop},
        cancelButton({171, 8, 38, 13}),
        {pushButton, ControlId::locationHelp, "Help", {218, 8, 38, 13}, helpButton},
    }};
}

// Month, day and year form one group, hour and minute another, each with its last spin button as
// the master. AM and PM are a group as well, which ends because the check box after them has
// groupStart.
DialogTemplate dateTimeDialog() {
    return {WindowId::dateTime, "Set local date/time", {199, 101}, {
        {staticText, noId, "Date", {10, 80, 25, 12}},
        {spinButton, ControlId::month, "", {41, 80, 73, 12}, firstOfGroup | rightAligned},
        {spinButton, ControlId::day, "", {117, 80, 21, 12}, tabStop | rightAligned},
        {spinButton, ControlId::year, "", {141, 80, 45, 12}, tabStop | rightAligned | master},
        {staticText, noId, "Hr:Mn", {10, 62, 27, 12}},
        {staticText, noId, ":", {66, 63, 4, 8}, centred},
        {spinButton, ControlId::hour, "", {41, 62, 23, 12}, firstOfGroup | rightAligned},
        {spinButton, ControlId::minute, "", {72, 62, 30, 12}, tabStop | rightAligned | master | zeroPadded},
        {radioButton, ControlId::am, "AM", {117, 63, 27, 10}, firstOfGroup},
        {radioButton, ControlId::pm, "PM", {150, 63, 27, 10}},
        {checkBox, ControlId::daylightSaving, "Daylight Savings Time", {11, 47, 109, 10}, firstOfGroup},
        {pushButton, ControlId::computerDateTime, "Set to computer date/time", {11, 28, 172, 14}, tabStop},
        okButton({11, 7, 40, 14}),
        cancelButton({77, 7, 40, 14}),
        {pushButton, ControlId::dateTimeHelp, "Help", {143, 7, 40, 14}, tabStop | helpButton},
    }};
}

// Each spin button opens a group and is its own master, so neither one's arrows step the other.
DialogTemplate timeRatesDialog() {
    return {WindowId::timeRates, "Set time increment", {191, 96}, {
        {staticText, noId, "Update display every", {13, 80, 163, 8}, groupStart},
        {staticText, noId, "Advance time at", {13, 46, 163, 8}, groupStart},
        {spinButton, ControlId::updatePeriod, "", {13, 64, 163, 12}, firstOfGroup | master},
        {spinButton, ControlId::timeSpeed, "", {13, 30, 163, 12}, firstOfGroup | master},
        okButton({14, 7, 40, 14}),
        cancelButton({73, 7, 40, 14}),
        {pushButton, ControlId::timeRatesHelp, "Help", {137, 7, 40, 14}, helpButton},
    }};
}

// Seven star images, each 20 wide, fill the black strip from star7 at x 76 to the end of star1 at
// 76 + 7 * 20 = 216, where the sliders end too. One slider lies just above the strip and one just
// below, so these places have to change together.
DialogTemplate starParametersDialog() {
    return {WindowId::starParameters, "Set star parameters", {236, 125}, {
        {staticText, noId, "Limiting magnitude", {10, 105, 80, 12}, groupStart},
        {spinButton, ControlId::limitingMagnitude, "", {92, 105, 40, 12}, firstOfGroup | master | centred},
        {groupBox, noId, "Size", {10, 28, 216, 72}, groupStart},
        {slider, ControlId::brightestSize, "", {76, 70, 140, 12}, firstOfGroup, 7},
        {slider, ControlId::dimmestSize, "", {76, 36, 140, 12}, firstOfGroup, 7},
        {blackRectangle, noId, "", {76, 51, 140, 16}},
        {bitmap, BitmapId::star7, "", {76, 51, 20, 16}},
        {bitmap, BitmapId::star6, "", {96, 51, 20, 16}},
        {bitmap, BitmapId::star5, "", {116, 51, 20, 16}},
        {bitmap, BitmapId::star4, "", {136, 51, 20, 16}},
        {bitmap, BitmapId::star3, "", {156, 51, 20, 16}},
        {bitmap, BitmapId::star2, "", {176, 51, 20, 16}},
        {bitmap, BitmapId::star1, "", {196, 51, 20, 16}},
        {staticText, noId, "Brightest", {20, 70, 50, 12}, groupStart},
        {staticText, noId, "Dimmest", {20, 36, 50, 12}, groupStart},
        okButton({10, 7, 40, 14}),
        cancelButton({98, 7, 40, 14}),
        {pushButton, ControlId::starParametersHelp, "Help", {186, 7, 40, 14}, tabStop | helpButton},
    }};
}

// Indentation shows what belongs to what: Names stands at x 22 under Deep sky objects, as Full
// does under Constellation names. Full and Abbr. are one group, since only the first has
// groupStart and the check box after them opens the next.
DialogTemplate selectObjectsDialog() {
    return {WindowId::selectObjects, "Select Objects", {160, 144}, {
        {checkBox, ControlId::planets, "Planets, Sun, Moon", {10, 125, 140, 12}, firstOfGroup},
        {checkBox, ControlId::deepSky, "Deep sky objects", {10, 111, 140, 12}, firstOfGroup},
        {checkBox, ControlId::deepSkyNames, "Names", {22, 99, 128, 12}, firstOfGroup},
        {checkBox, ControlId::constellationLines, "Constellation lines", {10, 85, 140, 12}, firstOfGroup},
        {checkBox, ControlId::constellationNames, "Constellation names", {10, 71, 140, 12}, firstOfGroup},
        {radioButton, ControlId::fullNames, "Full", {22, 59, 36, 12}, groupStart},
        {radioButton, ControlId::abbreviations, "Abbr.", {60, 59, 44, 12}},
        {checkBox, ControlId::celestialGrid, "Celestial grid", {10, 45, 140, 12}, firstOfGroup},
        {checkBox, ControlId::horizon, "Horizon", {10, 31, 140, 12}, firstOfGroup},
        okButton({10, 8, 40, 14}),
        cancelButton({60, 8, 40, 14}),
        {pushButton, ControlId::selectObjectsHelp, "Help", {110, 8, 40, 14}, tabStop | helpButton},
    }};
}
// clang-format on

}  // namespace

// The builders above are in an unnamed namespace, so a new dialog reaches the program only when it
// is added to this list.
std::vector<DialogTemplate> dialogTemplates() {
    return {productInfoDialog(), locationDialog(),       dateTimeDialog(),
            timeRatesDialog(),   starParametersDialog(), selectObjectsDialog()};
}
