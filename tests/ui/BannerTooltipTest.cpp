// The banners' tooltips as the user meets them: the pointer comes to rest on a picture.
#include "tests/ui/LookupWindowFixture.h"

#include <QToolTip>
#include <QWindow>

namespace skyvarna::fixture {
namespace {

class BannerTooltipTest : public LookupWindowTest
{
protected:
    ~BannerTooltipTest() override { QToolTip::hideText(); }

    /// The pointer moved onto `widget` at `at`, as the window system reports it.
    void movePointer(QWidget& widget, QPoint at)
    {
        QTest::mouseMove(form.windowHandle(), widget.mapTo(&form, at));
    }
    static bool tooltipShows(const QString& text)
    {
        return QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == text; });
    }
};

TEST_F(BannerTooltipTest, RestingOnEachBannerShowsItsTooltip)
{
    const struct
    {
        const char* picture;
        const char16_t* tip;
    } banners[] = {
        {"hullwayBanner", u"Hullway - Информационный портал"},
        {"keelnetBanner", u"Keelnet - Морской каталог-справочник"},
        {"seavoxBanner", u"Seavox"},
        {"hullwayBanner", u"Hullway - Информационный портал"},
    };
    for (const auto& b : banners) {
        SCOPED_TRACE(b.picture);
        movePointer(child<QWidget>(b.picture), QPoint(30, 20));
        EXPECT_TRUE(tooltipShows(QString::fromUtf16(b.tip)));
    }
    movePointer(list(), QPoint(30, 20));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        << "the pointer away from the banners hides it";
}

} // namespace
} // namespace skyvarna::fixture
