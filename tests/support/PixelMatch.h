#pragma once
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Rgba8.h"

namespace vellora::test {

// Each colour channel within `tolerance` of the expected one (blending and
// filtering round).
inline ::testing::AssertionResult Near(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return ::testing::AssertionFailure()
               << "got " << int(actual.r) << ',' << int(actual.g) << ',' << int(actual.b) << " want " << int(expected.r)
               << ',' << int(expected.g) << ',' << int(expected.b);
    return ::testing::AssertionSuccess();
}

} // namespace vellora::test
