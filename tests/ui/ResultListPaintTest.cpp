// What the result list shows on screen after it moved: the same pixels as a list drawn
// afresh, whatever rows it drew before.
#include "tests/ui/LookupWindowFixture.h"

#include <QScreen>

namespace skyvarna::fixture {
namespace {

class ResultListPaintTest : public LookupWindowTest
{
protected:
    /// The window as it stands on screen, repainted piece by piece since it was shown.
    QImage onScreen()
    {
        QCoreApplication::processEvents();
        return form.screen()
            ->grabWindow(form.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    /// The window drawn afresh, every control whole.
    QImage drawnAfresh() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(ResultListPaintTest, AfterEverySearchAndModeTheScreenShowsWhatAFreshDrawingShows)
{
    const struct
    {
        const char* mode;
        const char* search;
    } steps[] = {{"byCodeButton", "K"},   {"byCodeButton", "F"}, {"byCodeButton", "FR"},
                 {"byCodeButton", "FR!"}, {"byNameButton", "S"}, {"byNameButton", ""},
                 {"airlinesButton", "A"}, {"byCodeButton", "Z"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.mode) + " \"" + step.search + '"');
        QTest::mouseClick(&button(step.mode), Qt::LeftButton);
        searchBox().setText(QString::fromLatin1(step.search));
        EXPECT_EQ(onScreen(), drawnAfresh());
    }
}

TEST_F(ResultListPaintTest, AListThatShowedOtherRowsDrawsAsANewOne)
{
    // The name table, drawn after the code table's rows...
    QTest::mouseClick(&button("byNameButton"), Qt::LeftButton);
    const QImage afterOtherRows = list().grab().toImage();
    // ...and in a window that never showed another table.
    LookupWindow fresh({nameTable(), nameTable(), airlineTable()},
                       [](const std::string&) { return skyvarna::LinkOutcome::Opened; });
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    auto* freshList = fresh.findChild<ResultListView*>(QStringLiteral("resultList"));
    EXPECT_EQ(afterOtherRows, freshList->grab().toImage());
}

} // namespace
} // namespace skyvarna::fixture
