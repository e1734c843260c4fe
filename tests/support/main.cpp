#include <gtest/gtest.h>

#include "platform/windows/application.h"
#include "resources/resources.h"
#include "tests/support/environment.h"

namespace {

/// The program reads and writes its files in the current directory, so each test gets an empty one.
class ScratchDirectories : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { enterScratchDirectory(); }
};

}  // namespace

int main(int argc, char** argv) {
    useOffscreenDisplay();
    const ICurrentApplication application;
    bindProgramResources();

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ScratchDirectories);
    return RUN_ALL_TESTS();
}
