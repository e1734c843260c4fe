/*
 * Gathers the program's tables into one binding for the platform, then reads strings back through
 * the platform's library, so lookups depend on that binding.
 */
#include "resources/resources.h"

#include "platform/base/resource_library.h"
#include "resources/tables.h"

// The menu, accelerator and help tables are single, hence the one-element lists.
void bindProgramResources() {
    IResourceLibrary::bindProgramModule({
        .strings = stringTable(),
        .palette = imagePalette(),
        .bitmaps = bitmapTable(),
        .icons = iconTable(),
        .menus = {mainMenu()},
        .acceleratorTables = {mainAccelerators()},
        .dialogs = dialogTemplates(),
        .helpTables = {mainHelpTable()},
    });
}

IString loadString(StringId id) {
    return IResourceLibrary().loadString(id);
}
