// The lookup window over the program's own tables: the search, the modes and a link as
// a user meets them.
#include "BuiltInTables.h"
#include "LookupWindowFixture.h"

namespace skyvarna::fixture {
namespace {

class BuiltInTablesWindowTest : public LookupWindow
{
protected:
    BuiltInTablesWindowTest() : LookupWindow(loadReferenceTables()) {}

    int rowBeginning(const std::string& start)
    {
        for (int i = 0; i < list().rowCount(); ++i) {
            if (row(i).starts_with(start))
                return i;
        }
        return -1;
    }
};

TEST_F(BuiltInTablesWindowTest, OpensOnTheFirstAirportByCode)
{
    EXPECT_EQ(detail(), "AAE : Annaba, Algeria : Les Salines ");
}

TEST_F(BuiltInTablesWindowTest, TypingFrFindsFrankfurt)
{
    const int frankfurt = rowBeginning("FRA : Frankfurt");
    ASSERT_GT(frankfurt, 0);
    QTest::keyClicks(&Edit1(), QStringLiteral("f"));
    EXPECT_EQ(detail().substr(0, 1), "F");
    QTest::keyClicks(&Edit1(), QStringLiteral("r"));
    EXPECT_EQ(list().selectedRow(), frankfurt);
    EXPECT_EQ(list().topRow(), frankfurt);
    EXPECT_EQ(detail(), "FRA : Frankfurt, Germany : Frankfurt ");
}

TEST_F(BuiltInTablesWindowTest, AfterAClickTheOnlyMatchIsScrolledToTheBottomOfTheList)
{
    const int anqing = rowBeginning("AQG");
    const int hafr = rowBeginning("AQI");
    ASSERT_EQ(hafr, anqing + 1) << "two rows begin with AQ";
    QTest::keyClicks(&Edit1(), QStringLiteral("aq"));
    ASSERT_EQ(list().topRow(), anqing);
    clickRow(anqing + 3);
    clickSearchBoxEnd();
    QTest::keyClicks(&Edit1(), QStringLiteral("i"));
    EXPECT_EQ(list().selectedRow(), hafr);
    EXPECT_EQ(list().topRow(), hafr - 14);
    EXPECT_EQ(detail(), row(hafr));
}

TEST_F(BuiltInTablesWindowTest, TheOtherModesShowTheirFirstRows)
{
    QTest::mouseClick(&button("Button3"), Qt::LeftButton);
    EXPECT_EQ(detail(), "Aalborg, Denmark (AAL) - Aalborg");
    QTest::keyClicks(&Edit1(), QStringLiteral("aal"));
    EXPECT_EQ(list().selectedRow(), 0);

    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<std::string>{"www.2go.com.ph/"});
}

} // namespace
} // namespace skyvarna::fixture
