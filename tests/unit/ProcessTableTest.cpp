#include <gtest/gtest.h>

TEST(ProcessTableTest, Builds) {}
