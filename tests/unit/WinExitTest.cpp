#include <gtest/gtest.h>

TEST(WinExitTest, Builds) {}
