/*
 * Declares the builders of the resource tables, each returned by value, which
 * bindProgramResources() collects into a single binding.
 */
#pragma once

#include "platform/base/resource_tables.h"

std::vector<StringResource> stringTable();
std::vector<std::uint32_t> imagePalette();
std::vector<ImageResource> bitmapTable();
std::vector<ImageResource> iconTable();
MenuResource mainMenu();
AcceleratorTable mainAccelerators();
std::vector<DialogTemplate> dialogTemplates();
HelpTable mainHelpTable();
