// The selected row of the lookup window's list stays in the highlight wherever the focus
// is, as a list box's does, and the row under the mouse pointer is drawn like any other.
#include "tests/ui/LookupWindowFixture.h"

#include <cstdlib>

namespace skyvarna {
namespace {

class SelectionHighlightTest : public fixture::LookupWindowTest
{
protected:
    /// The colour of row `index` right of its text, as the list draws it now.
    QColor background(int index)
    {
        const QRect rect = list().visualRect(list().model()->index(index, 0));
        const QImage image = list().viewport()->grab().toImage();
        // The picture has the screen's pixels; the row's place is in the list's.
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(QPoint(rect.right() - 3, rect.center().y()) * ratio);
    }
    /// Whether `colour` is the highlight, or the highlight lightened a little by the
    /// focus frame drawn over it.
    bool highlighted(const QColor& colour)
    {
        const QColor highlight = list().palette().color(QPalette::Active, QPalette::Highlight);
        return std::abs(colour.red() - highlight.red()) +
                   std::abs(colour.green() - highlight.green()) +
                   std::abs(colour.blue() - highlight.blue()) <
               40;
    }
};

TEST_F(SelectionHighlightTest, TheSelectedRowStaysInTheHighlightWhereverTheFocusIs)
{
    const int selected = list().selectedRow();
    ASSERT_GE(selected, 0);
    const struct
    {
        const char* where;
        QWidget* control;
    } cases[] = {
        {"the search box", &searchBox()},
        {"the list", &list()},
        {"the Exit button", &button("exitButton")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        c.control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(focus(), c.control);
        EXPECT_TRUE(highlighted(background(selected))) << background(selected).name().toStdString();
        EXPECT_FALSE(highlighted(background(selected + 1)));
    }
}

TEST_F(SelectionHighlightTest, TheRowUnderThePointerIsDrawnLikeTheOthers)
{
    const int selected = list().selectedRow();
    const QColor plain = background(selected + 2);
    const QPoint over = list().visualRect(list().model()->index(selected + 1, 0)).center();
    QTest::mouseMove(list().viewport(), over);
    QCoreApplication::processEvents();
    EXPECT_EQ(background(selected + 1), plain);
    EXPECT_TRUE(highlighted(background(selected)));
}

} // namespace
} // namespace skyvarna
