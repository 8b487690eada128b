// The lookup window over the program's own tables: the search, the modes and a link as
// a user meets them.
#include "core/BuiltInTables.h"
#include "tests/ui/LookupWindowFixture.h"

namespace skyvarna::fixture {
namespace {

class BuiltInTablesWindowTest : public LookupWindowTest
{
protected:
    BuiltInTablesWindowTest() : LookupWindowTest(loadReferenceTables()) {}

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
    QTest::keyClicks(&searchBox(), QStringLiteral("f"));
    EXPECT_EQ(detail().substr(0, 1), "F");
    QTest::keyClicks(&searchBox(), QStringLiteral("r"));
    EXPECT_EQ(list().selectedRow(), frankfurt);
    EXPECT_EQ(list().topRow(), frankfurt);
    EXPECT_EQ(detail(), "FRA : Frankfurt, Germany : Frankfurt ");
}

TEST_F(BuiltInTablesWindowTest, AfterAClickTheOnlyMatchIsScrolledToTheBottomOfTheList)
{
    // Two codes below the first page that share their first two letters, as AQJ and AQP.
    int first = -1;
    for (int i = 15; i + 2 < list().rowCount() && first < 0; ++i) {
        const std::string pair = row(i).substr(0, 2);
        if (row(i - 1).substr(0, 2) != pair && row(i + 1).starts_with(pair) &&
            !row(i + 2).starts_with(pair) && row(i)[2] != row(i + 1)[2])
            first = i;
    }
    ASSERT_GE(first, 15);
    const std::string code = row(first).substr(0, 3);
    SCOPED_TRACE(code);

    QTest::keyClicks(&searchBox(), QString::fromLatin1(code.substr(0, 2)));
    ASSERT_EQ(list().topRow(), first);
    clickRow(first + 3);
    clickSearchBoxEnd();
    QTest::keyClicks(&searchBox(), QString::fromLatin1(code.substr(2, 1)));
    EXPECT_EQ(list().selectedRow(), first);
    EXPECT_EQ(list().topRow(), first - 14);
    EXPECT_EQ(detail(), row(first));
}

TEST_F(BuiltInTablesWindowTest, TheOtherModesShowTheirFirstRows)
{
    QTest::mouseClick(&button("byNameButton"), Qt::LeftButton);
    EXPECT_EQ(detail(), "Aalborg, Denmark (AAL) - Aalborg");
    QTest::keyClicks(&searchBox(), QStringLiteral("aal"));
    EXPECT_EQ(list().selectedRow(), 0);

    QTest::mouseClick(&button("airlinesButton"), Qt::LeftButton);
    ASSERT_EQ(detail(), "AAA - Air Alps Aviation  www.airalps.at");
    QTest::mouseClick(&button("gotoUrlButton"), Qt::LeftButton);
    QTest::keyClicks(&searchBox(), QStringLiteral("aer lingus"));
    ASSERT_EQ(detail(), "Aer Lingus  www.aerlingus.com/");
    QTest::mouseClick(&button("gotoUrlButton"), Qt::LeftButton);
    EXPECT_EQ(opened,
              (std::vector<std::string>{"http://www.airalps.at", "http://www.aerlingus.com/"}));
}

} // namespace
} // namespace skyvarna::fixture
