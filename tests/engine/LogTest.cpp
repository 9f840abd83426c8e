#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(Log, WritesWithoutCrashing) { vellora::engine::Log::Info("hello"); }
