// The window tests' entry point: one application object for every test, the program's
// own, with the program's fonts.
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests without the offscreen platform, where no display may exist;
    // listing needs no application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    return RUN_ALL_TESTS();
}
