#pragma once

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "tests/support/user.h"

/// An empty frame for a dialog to belong to.
class DialogFixture : public testing::Test {
protected:
    DialogFixture() { showAndActivate(owner.handle()); }

    IFrameWindow owner{"Owner", WindowId::main};
};
