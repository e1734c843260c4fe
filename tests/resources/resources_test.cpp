/*
 * Checks the program's resources against fixed expectations: the star bitmaps by size, colour
 * counts and symmetry, and the help tables by looking up the panels they name in the built help
 * file.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/base/file.h"
#include "platform/base/resource_library.h"
#include "platform/windows/help_library.h"
#include "resources/ids.h"
#include "tests/support/environment.h"

namespace {

TEST(Resources, StarImagesGrowAndLookTheSameFromEverySide) {
    const struct {
        BitmapId id;
        int white;
        int grey;
    } cases[] = {{BitmapId::star1, 1, 0}, {BitmapId::star2, 1, 4}, {BitmapId::star3, 5, 0},
                 {BitmapId::star4, 5, 4}, {BitmapId::star5, 9, 0}, {BitmapId::star6, 9, 4},
                 {BitmapId::star7, 13, 0}};
    for (const auto& [id, white, grey] : cases) {
        const auto [size, pels] = IResourceLibrary().loadBitmap(id);
        EXPECT_EQ(size, (ISize{5, 5}));
        EXPECT_EQ(std::count(pels.begin(), pels.end(), 0xFFFFFF), white);
        EXPECT_EQ(std::count(pels.begin(), pels.end(), 0x808080), grey);
        // Pels that equal their own reverse mean that a half turn leaves the image unchanged.
        EXPECT_TRUE(std::equal(pels.begin(), pels.end(), pels.rbegin()));
    }
    EXPECT_THROW(IResourceLibrary().loadBitmap(IResourceId(138)), IException);
}

TEST(Resources, EveryPanelOfTheHelpTablesIsInTheHelpFile) {
    std::vector<IResourceId> wanted = {HelpPanelId::keys};
    for (const WindowHelp& window : IResourceLibrary().loadHelpTable(WindowId::main).windows) {
        wanted.push_back(window.extendedPanel);
        for (const HelpItem& item : window.subtable) {
            wanted.push_back(item.panel);
        }
    }
    const HelpPanels panels = parseHelpLibrary(readWholeFile(binDirectory() / "ORVN.HLP"));
    // Equal sizes catch what the lookups below cannot: a panel in the file that nothing refers to,
    // or one that is wanted twice.
    EXPECT_EQ(panels.size(), wanted.size());
    for (const IResourceId panel : wanted) {
        EXPECT_TRUE(panels.contains(panel.value())) << panel.value();
    }
}

}  // namespace
