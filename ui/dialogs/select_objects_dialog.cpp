/*
 * Shows the display preferences as check boxes and a pair of radio buttons. The constructor copies
 * each preference into its control, and `store` copies them all back; between the two, the user's
 * changes live only in the controls. A further preference therefore needs a line in both places,
 * or it would be shown without being kept.
 */
#include "ui/dialogs/select_objects_dialog.h"

#include "ui/dialogs/dialog_title.h"

SelectObjectsDialog::SelectObjectsDialog(IWindow* owner, Preferences* preferences, bool* resultFlag)
    : IFrameWindow(WindowId::selectObjects, owner),
      preferences_(preferences),
      resultFlag_(resultFlag),
      planetsBox_(ControlId::planets, this),
      deepSkyBox_(ControlId::deepSky, this),
      deepSkyNamesBox_(ControlId::deepSkyNames, this),
      constellationLinesBox_(ControlId::constellationLines, this),
      constellationNamesBox_(ControlId::constellationNames, this),
      fullNamesButton_(ControlId::fullNames, this),
      abbreviationsButton_(ControlId::abbreviations, this),
      gridBox_(ControlId::celestialGrid, this),
      horizonBox_(ControlId::horizon, this) {
    setDialogTitle(this, StringId::selectObjectsTitle);
    planetsBox_.select(preferences->planets());
    deepSkyBox_.select(preferences->deepSky());
    deepSkyNamesBox_.select(preferences->deepSkyNames());
    constellationLinesBox_.select(preferences->constellationLines());
    constellationNamesBox_.select(preferences->constellationNames());
    (preferences->fullConstellationNames() ? fullNamesButton_ : abbreviationsButton_).select();
    gridBox_.select(preferences->celestialGrid());
    horizonBox_.select(preferences->horizon());
    // Attached last, when the controls already show the preferences that `store` would write back.
    commandHandler_.handleEventsFor(this);
}

bool SelectObjectsDialog::store() {
    preferences_->setPlanets(planetsBox_.isSelected());
    preferences_->setDeepSky(deepSkyBox_.isSelected());
    preferences_->setDeepSkyNames(deepSkyNamesBox_.isSelected());
    preferences_->setConstellationLines(constellationLinesBox_.isSelected());
    preferences_->setConstellationNames(constellationNamesBox_.isSelected());
    // The two radio buttons stand for one flag, so this one tells enough: not selected means
    // abbreviations.
    preferences_->setFullConstellationNames(fullNamesButton_.isSelected());
    preferences_->setCelestialGrid(gridBox_.isSelected());
    preferences_->setHorizon(horizonBox_.isSelected());
    // Any combination of boxes is acceptable, so storing has no way to fail. The result is true
    // even if nothing was changed.
    return true;
}
