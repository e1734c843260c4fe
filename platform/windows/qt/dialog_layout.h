#pragma once

#include <vector>

#include "platform/base/resource_tables.h"

class QWidget;

/// Sizes `frame` and places `widgets`, which are the template's controls in its order.
void layOutDialog(QWidget& frame, const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets);
