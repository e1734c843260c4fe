/*
 * Numbers the windows, menus, commands, controls, bitmaps, help panels and strings that the tables
 * and the code refer to. Each kind is a scoped enum, so one number may occur in several: 110 is
 * both a window and the command of the same name. Only BitmapId counts on from its first value,
 * which makes star7 136 and deepSkyMarker 137, so an image inserted between them would renumber
 * those after it.
 */
#pragma once

/// Frame windows. A dialog's template has its id; so have the main window's icon, menu bar, accelerator
/// table and help table.
enum class WindowId : unsigned {
    main = 100,
    productInfo = 110,
    location = 200,
    dateTime = 310,
    timeRates = 350,
    starParameters = 380,
    selectObjects = 400,
};

// These numbers lie in the gaps of CommandId, so no submenu shares one with a command.
enum class SubmenuId : unsigned { file = 101, set = 104, time = 105, help = 109, view = 138 };

/// What the main window is told by its menu, its keys and the drawing thread.
enum class CommandId : unsigned {
    saveLocation = 102,
    savePreferences = 103,
    setDateTime = 106,
    freeze = 107,
    thaw = 108,
    productInfo = 110,
    updateStatusLine = 111,
    timeRates = 113,
    location = 114,
    selectObjects = 116,
    starParameters = 117,
    font = 118,
    zoomIn = 120,
    zoomOut = 121,
    usingHelp = 139,
    // Steps and pages both run up, down, right, left, so a page command is its step command plus
    // 4: stepLeft is 143 and pageLeft 147.
    stepUp = 140,
    stepDown = 141,
    stepRight = 142,
    stepLeft = 143,
    pageUp = 144,
    pageDown = 145,
    pageRight = 146,
    pageLeft = 147,
    ignoredKey = 148,
};

/// Child windows. A push button sends its id as a command.
enum class ControlId : unsigned {
    statusLine = 111,
    skyCanvas = 0x8008,

    // The controls of a dialog are numbered upward from its WindowId: location is 200, and its
    // controls lie between 201 and 208.
    cityList = 201,
    longitude = 202,
    latitude = 203,
    timeZone = 204,
    okCity = 205,
    okCoordinates = 206,
    locationHelp = 208,

    month = 311,
    day = 312,
    year = 313,
    hour = 314,
    minute = 315,
    am = 316,
    pm = 317,
    daylightSaving = 318,
    dateTimeHelp = 320,
    computerDateTime = 321,

    updatePeriod = 351,
    timeSpeed = 352,
    timeRatesHelp = 353,

    limitingMagnitude = 381,
    brightestSize = 382,
    dimmestSize = 383,
    starParametersHelp = 384,

    planets = 401,
    deepSky = 402,
    deepSkyNames = 403,
    constellationLines = 404,
    constellationNames = 405,
    fullNames = 406,
    abbreviations = 407,
    celestialGrid = 408,
    horizon = 409,
    selectObjectsHelp = 410,
};

/// The star images by size class, and the mark of a deep-sky object.
enum class BitmapId : unsigned { star1 = 130, star2, star3, star4, star5, star6, star7, deepSkyMarker };

// The panel of a menu command has the command's number, and that of a dialog the number of its
// window, such as 200 for location. The panels close and keys have no command of the same number.
enum class HelpPanelId : unsigned {
    general = 100,
    saveLocation = 102,
    savePreferences = 103,
    setDateTime = 106,
    freeze = 107,
    thaw = 108,
    keys = 112,
    timeRates = 113,
    location = 114,
    selectObjects = 116,
    starParameters = 117,
    font = 118,
    zoomIn = 120,
    zoomOut = 121,
    close = 123,
    locationDialog = 200,
    dateTimeDialog = 310,
    timeRatesDialog = 350,
    starParametersDialog = 380,
    selectObjectsDialog = 400,
};

// The numbers fall into blocks: from 1200 the profile's file, keys and messages, from 1300 the
// help, and from 1400 titles.
enum class StringId : unsigned {
    productTitle = 1000,
    starDatabaseFile = 1001,
    cannotOpenStarDatabase = 1002,
    starDatabaseCorrupted = 1003,
    cannotReadStarDatabase = 1004,
    cityFile = 1005,
    cannotOpenCityFile = 1006,
    noCityInformation = 1007,
    statusAltitude = 1008,
    statusAzimuth = 1009,
    statusLocalTime = 1010,
    impossibleValue = 1011,
    locationTitle = 1012,
    badLongitude = 1013,
    badLatitude = 1014,
    badTimeZone = 1015,
    confirmClose = 1016,

    profileFile = 1200,
    profileApplication = 1201,
    cityKey = 1202,
    longitudeKey = 1203,
    latitudeKey = 1204,
    timeZoneKey = 1205,
    daylightSavingKey = 1206,
    unableToWrite = 1207,
    locationSaved = 1208,
    preferencesSaved = 1209,
    constellationsKey = 1210,
    gridKey = 1211,
    planetsKey = 1212,
    deepSkyKey = 1213,
    updatePeriodKey = 1214,
    timeSpeedKey = 1215,  // reserved: the time speed is not stored
    limitingMagnitudeKey = 1216,
    starSizesKey = 1217,
    fontNameKey = 1218,
    fontAttributesKey = 1219,
    windowLeftKey = 1221,
    windowBottomKey = 1222,
    windowWidthKey = 1223,
    windowHeightKey = 1224,

    helpFile = 1300,
    helpTitle = 1301,
    cannotOpenHelpFile = 1302,

    dateTimeTitle = 1400,
    timeRatesTitle = 1410,
    starParametersTitle = 1420,
    selectObjectsTitle = 1430,
    fontTitle = 1500,
};
