#include <gtest/gtest.h>

#include "engine/StaticReset.h"

namespace {
// Tests outside the engine fixture start from clean statics too.
class ResetStatics : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { vellora::engine::StaticReset::ResetAll(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStatics);
    return RUN_ALL_TESTS();
}
