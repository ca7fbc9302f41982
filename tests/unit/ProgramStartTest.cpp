#include <gtest/gtest.h>

TEST(ProgramStartTest, Builds) {}
