#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/resource_tables.h"
#include "platform/base/string.h"

/// The pels of a bitmap or an icon as 0xRRGGBB, row by row from the top.
struct PelImage {
    ISize size;
    std::vector<std::uint32_t> pels;
};

/// The program's own resources. Asking for an id that they lack raises an `IException`.
class IResourceLibrary {
public:
    /// To be called once, before anything else of the platform.
    static void bindProgramModule(ResourceModule module);

    IResourceLibrary();

    IString loadString(IResourceId id) const;
    PelImage loadBitmap(IResourceId id) const;
    PelImage loadIcon(IResourceId id) const;
    const MenuResource& loadMenu(IResourceId id) const;
    const AcceleratorTable& loadAcceleratorTable(IResourceId id) const;
    const DialogTemplate& loadDialog(IResourceId id) const;
    const HelpTable& loadHelpTable(IResourceId id) const;

private:
    const ResourceModule* module_;
};
