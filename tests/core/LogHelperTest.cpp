#include <gtest/gtest.h>

#include "core/LogHelper.h"

TEST(LogHelper, Writes) { vellora::LogHelper::Log("hello"); }
