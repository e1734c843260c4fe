#pragma once

// The types in which a program declares its resources.

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/keys.h"
#include "platform/base/resource_id.h"

struct StringResource {
    IResourceId id;
    std::string_view text;
};

/// A bitmap or an icon.
struct ImageResource {
    IResourceId id;
    /// From the top down. A pel is a hexadecimal digit, its index in the module's palette; '.' is 0.
    std::vector<std::string_view> rows;
};

enum class CommandKind { command, systemCommand };

/// An item without text is a separator.
struct MenuItem {
    /// '~' stands before the mnemonic, a tab before the name of the item's key.
    std::string_view text = {};
    IResourceId id = {};
    CommandKind kind = CommandKind::command;
    bool enabled = true;
};

struct Submenu {
    std::string_view text;
    IResourceId id;
    std::vector<MenuItem> items;
};

struct MenuResource {
    IResourceId id;
    std::vector<Submenu> submenus;
};

struct Accelerator {
    /// A letter stands for its key: the modifier tells 'z' from 'Z', whatever Caps Lock says.
    std::variant<VirtualKey, char> key;
    KeyModifier modifier;
    IResourceId command;
    CommandKind kind = CommandKind::command;
};

struct AcceleratorTable {
    IResourceId id;
    std::vector<Accelerator> accelerators;
};

enum class ControlKind {
    staticText,
    groupBox,
    blackRectangle,
    /// Shows the bitmap whose id the control has, magnified.
    bitmap,
    /// Shows the icon whose id the control has.
    icon,
    /// The arrow keys move among those of one group, tab stops or not.
    pushButton,
    checkBox,
    /// Those of one group make one tab stop, at the selected button.
    radioButton,
    /// Its place is that of its text; the border lies around it.
    entryField,
    listBox,
    /// Always read-only.
    spinButton,
    /// Its place is cut into one equal cell for each position, and the arm stops in the middle of a cell.
    slider,
};

/// Bits of `ControlTemplate::style`.
namespace ControlStyle {
constexpr unsigned tabStop = 1U << 0;
constexpr unsigned groupStart = 1U << 1;
constexpr unsigned centred = 1U << 2;
constexpr unsigned rightAligned = 1U << 3;
constexpr unsigned monospaced = 1U << 4;
/// A static text that stands exactly over the lines of the dialog's list box.
constexpr unsigned listHeader = 1U << 5;
constexpr unsigned defaultButton = 1U << 6;
/// A push button that asks for the dialog's help, sends no command and takes no focus from the pointer.
constexpr unsigned helpButton = 1U << 7;
/// A spin button with arrows.
constexpr unsigned master = 1U << 8;
constexpr unsigned zeroPadded = 1U << 9;
}  // namespace ControlStyle

struct ControlTemplate {
    ControlKind kind;
    IResourceId id;
    std::string_view text;
    /// In dialog units: at least a quarter of the font's mean character width and an eighth of its height.
    IRectangle place;
    unsigned style = 0;
    /// The characters that an entry field takes, or the positions that a slider has.
    int limit = 0;

    bool has(unsigned styleBit) const { return (style & styleBit) != 0; }
};

struct DialogTemplate {
    IResourceId id;
    std::string_view title;
    ISize size;
    /// In tab order.
    std::vector<ControlTemplate> controls;
};

struct HelpItem {
    /// A menu item or a control.
    IResourceId id;
    IResourceId panel;
};

struct WindowHelp {
    /// A frame window.
    IResourceId id;
    IResourceId extendedPanel;
    std::vector<HelpItem> subtable = {};
};

struct HelpTable {
    IResourceId id;
    std::vector<WindowHelp> windows;
};

struct ResourceModule {
    std::vector<StringResource> strings;
    /// 16 colours as 0xRRGGBB.
    std::vector<std::uint32_t> palette;
    std::vector<ImageResource> bitmaps;
    std::vector<ImageResource> icons;
    std::vector<MenuResource> menus;
    std::vector<AcceleratorTable> acceleratorTables;
    std::vector<DialogTemplate> dialogs;
    std::vector<HelpTable> helpTables;
};

/// The entry of `table` that has this id, or null.
template <typename Entry>
const Entry* findById(const std::vector<Entry>& table, IResourceId id) {
    for (const Entry& entry : table) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}
