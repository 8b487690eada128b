// Centring a window on an area: a screen, which may lie left of or above the primary one.
#include "ui/forms/DesktopPlacement.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(CentredPosition, HalvesDropTheirRemainderAndStopAtTheEdges)
{
    struct Case
    {
        const char* what;
        QRect area;
        QSize outer;
        QPoint place;
    };
    const Case cases[] = {
        {"even sizes", {0, 0, 1024, 768}, {324, 294}, {350, 237}},
        {"odd sizes", {0, 0, 1025, 769}, {331, 301}, {347, 234}},
        {"a screen left of the primary", {-1280, 0, 2304, 1024}, {324, 294}, {-290, 365}},
        {"a screen above the primary", {0, -600, 800, 1368}, {100, 100}, {350, 34}},
        {"wider than the screen", {0, 0, 300, 768}, {324, 294}, {0, 237}},
        {"taller than the screen", {-100, -50, 800, 200}, {324, 294}, {138, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(centredPosition(c.area, c.outer), c.place);
    }
}

} // namespace
} // namespace skyvarna
