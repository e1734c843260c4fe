/*
 * Finds the program's resources by id in one module that the whole process shares. Each library
 * object holds just a pointer to it. Strings and images are handed out as new objects, but menus,
 * accelerators, dialogs and help tables as references into the module, which binding another one
 * would leave dangling.
 */
#include "platform/base/resource_library.h"

#include <utility>

#include "platform/base/exception.h"

namespace {

ResourceModule programModule;

template <typename Resource>
const Resource& load(const std::vector<Resource>& table, IResourceId id, const char* kind) {
    const Resource* resource = findById(table, id);
    if (resource == nullptr) {
        throw IException(IString("Cannot load ") + kind + " " + std::to_string(id.value()));
    }
    return *resource;
}

PelImage decode(const ImageResource& resource, const std::vector<std::uint32_t>& palette) {
    constexpr std::string_view digits = ".123456789ABCDEF";
    PelImage image;
    // The first row sets the width. A shorter row makes `at` raise `std::out_of_range`, and so
    // does an image without rows.
    image.size = {static_cast<int>(resource.rows.at(0).size()), static_cast<int>(resource.rows.size())};
    for (const std::string_view row : resource.rows) {
        for (int column = 0; column < image.size.width; ++column) {
            // A digit's place in `digits` is its palette index: '.' gives 0 and 'A' gives 10. An
            // unknown character, even a small 'a', is not found, and `palette.at` raises.
            image.pels.push_back(palette.at(digits.find(row.at(column))));
        }
    }
    return image;
}

}  // namespace

void IResourceLibrary::bindProgramModule(ResourceModule module) {
    programModule = std::move(module);
}

IResourceLibrary::IResourceLibrary() : module_(&programModule) {}

IString IResourceLibrary::loadString(IResourceId id) const {
    return IString(load(module_->strings, id, "string").text);
}

PelImage IResourceLibrary::loadBitmap(IResourceId id) const {
    return decode(load(module_->bitmaps, id, "bitmap"), module_->palette);
}

PelImage IResourceLibrary::loadIcon(IResourceId id) const {
    return decode(load(module_->icons, id, "icon"), module_->palette);
}

const MenuResource& IResourceLibrary::loadMenu(IResourceId id) const {
    return load(module_->menus, id, "menu");
}

const AcceleratorTable& IResourceLibrary::loadAcceleratorTable(IResourceId id) const {
    return load(module_->acceleratorTables, id, "accelerator table");
}

const DialogTemplate& IResourceLibrary::loadDialog(IResourceId id) const {
    return load(module_->dialogs, id, "dialog template");
}

const HelpTable& IResourceLibrary::loadHelpTable(IResourceId id) const {
    return load(module_->helpTables, id, "help table");
}
