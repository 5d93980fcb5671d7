#include "numeric/x87mode.h"

#include <gtest/gtest.h>

// The core's test programs start as the programs do: with the x87 unit in the mode the
// figures need, whatever the C runtime left it in.
int main(int argc, char **argv)
{
    setX87Mode();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
