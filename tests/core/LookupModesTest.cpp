// The start state, the switches by button and by menu, and what survives a switch.
#include "tests/support/LookupFixture.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

class LookupModesTest : public ::testing::Test
{
protected:
    void expectMode(Mode mode, const Table& rows)
    {
        EXPECT_EQ(lookup.modes.mode(), mode);
        EXPECT_EQ(lookup.byCodeButton.isEnabled(), mode != Mode::ByCode);
        EXPECT_EQ(lookup.byNameButton.isEnabled(), mode != Mode::ByName);
        EXPECT_EQ(lookup.airlinesButton.isEnabled(), mode != Mode::Airline);
        EXPECT_EQ(lookup.gotoUrlButton.isEnabled(), mode == Mode::Airline);
        ASSERT_EQ(lookup.resultList.rowCount(), rows.count());
        EXPECT_EQ(lookup.resultList.rowText(rows.count() - 1), rows.row(rows.count() - 1));
        EXPECT_EQ(lookup.resultList.selectedRow(), 0);
        EXPECT_EQ(lookup.resultList.topRow(), 0);
        EXPECT_EQ(lookup.detailLine.text(), rows.row(0));
        EXPECT_EQ(lookup.searchBox.text(), "");
        EXPECT_TRUE(lookup.searchBox.hasFocus());
    }
    /// A click by the user: the button takes the focus, then its handler runs.
    void click(ButtonModel& button, void (LookupModes::*handler)())
    {
        button.takeFocus();
        (lookup.modes.*handler)();
    }

    fixture::Lookup lookup;
    int searches = 0;
};

TEST_F(LookupModesTest, StartsInByCodeModeWithoutRunningASearch)
{
    lookup.searchBox.setOnChange([this](std::string_view) { ++searches; });
    ASSERT_FALSE(lookup.searchBox.hasFocus());
    lookup.modes.windowShown();
    expectMode(Mode::ByCode, lookup.tables.codeTable);
    EXPECT_EQ(lookup.detailLine.text(), "AAE : Annaba, Algeria : Les Salines ");
    EXPECT_EQ(searches, 0);
}

TEST_F(LookupModesTest, EachButtonSwitchesAndClearsTheSearch)
{
    lookup.modes.windowShown();
    lookup.searchBox.setText("fr");
    click(lookup.byNameButton, &LookupModes::showByName);
    expectMode(Mode::ByName, lookup.tables.nameTable);
    EXPECT_EQ(lookup.detailLine.text(), "Aalborg, Denmark (AAL) - Aalborg");
    lookup.searchBox.setText("ko");
    click(lookup.airlinesButton, &LookupModes::showAirlines);
    expectMode(Mode::Airline, lookup.tables.airlineTable);
    click(lookup.byCodeButton, &LookupModes::showByCode);
    expectMode(Mode::ByCode, lookup.tables.codeTable);
    click(lookup.airlinesButton, &LookupModes::showAirlines);
    click(lookup.byNameButton, &LookupModes::showByName);
    expectMode(Mode::ByName, lookup.tables.nameTable);
}

TEST_F(LookupModesTest, AMenuCommandOnTheCurrentModeReloadsIt)
{
    lookup.modes.windowShown();
    using Command = void (LookupModes::*)();
    const std::tuple<Command, Command, Mode, const Table*> commands[] = {
        {&LookupModes::showByCode, &LookupModes::showByCode, Mode::ByCode,
         &lookup.tables.codeTable},
        {&LookupModes::showByName, &LookupModes::showByName, Mode::ByName,
         &lookup.tables.nameTable},
        {&LookupModes::showAirlines, &LookupModes::showAirlines, Mode::Airline,
         &lookup.tables.airlineTable},
    };
    for (auto [button, menu, mode, rows] : commands) {
        SCOPED_TRACE(static_cast<int>(mode));
        (lookup.modes.*button)();
        lookup.searchBox.setText("A");
        lookup.resultList.selectRow(3);
        lookup.detailLine.setFocus(); // a menu command leaves the focus where it was
        (lookup.modes.*menu)();
        expectMode(mode, *rows);
    }
}

TEST_F(LookupModesTest, SearchRunsOnceNestedInEverySwitch)
{
    lookup.modes.windowShown();
    lookup.searchBox.setOnChange([this](std::string_view text) {
        ++searches;
        lookup.search.searchTextChanged(text);
    });
    lookup.modes.showByName();
    lookup.modes.showByName(); // the box was already empty
    EXPECT_EQ(searches, 2);
}

TEST_F(LookupModesTest, AClickBeforeASwitchSurvivesIt)
{
    lookup.modes.windowShown();
    lookup.clickRow(4);
    lookup.modes.showByName();
    EXPECT_TRUE(lookup.search.rowClickedLast());
    lookup.searchBox.setText("Aal"); // two matches: the lowest becomes the top row as usual
    EXPECT_EQ(lookup.resultList.selectedRow(), 0);
    EXPECT_FALSE(lookup.search.rowClickedLast());
}

TEST_F(LookupModesTest, DetailLineEmptiesOnAMissAndStaysEmpty)
{
    lookup.modes.windowShown();
    lookup.modes.showAirlines();
    lookup.searchBox.setText("xyz");
    EXPECT_EQ(lookup.detailLine.text(), "");
    lookup.searchBox.setText("");
    EXPECT_EQ(lookup.detailLine.text(), "");
    EXPECT_EQ(lookup.resultList.selectedRow(), 0);
}

} // namespace
} // namespace skyvarna

namespace skyvarna {
namespace {

// Controls that write every call the modes make into one journal, so that the order of
// the steps shows.
using Journal = std::vector<std::string>;

class JournalList : public ResultListModel
{
public:
    explicit JournalList(Journal& journal) : journal_(journal) {}
    void selectRow(int index) override
    {
        journal_.push_back("select " + std::to_string(index));
        ResultListModel::selectRow(index);
    }
    void replaceRows(const Table& table) override
    {
        journal_.push_back("rows " + std::string(table.row(0).substr(0, 3)));
        ResultListModel::replaceRows(table);
    }
    void beginUpdate() override { journal_.push_back("begin"); }
    void endUpdate() override { journal_.push_back("end"); }

private:
    Journal& journal_;
};

class JournalBox : public TextBoxModel
{
public:
    JournalBox(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void setText(const std::string& text) override
    {
        journal_.push_back(name_ + " = " + text.substr(0, 3));
        TextBoxModel::setText(text);
    }
    void clear() override
    {
        journal_.push_back(name_ + " clear");
        TextBoxModel::clear();
    }
    void setFocus() override { journal_.push_back(name_ + " focus"); }

private:
    Journal& journal_;
    std::string name_;
};

class JournalButton : public ButtonModel
{
public:
    JournalButton(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void setEnabled(bool enabled) override
    {
        journal_.push_back(name_ + (enabled ? " on" : " off"));
        ButtonModel::setEnabled(enabled);
    }

private:
    Journal& journal_;
    std::string name_;
};

struct JournalLookup
{
    JournalLookup()
    {
        searchBox.setOnChange([this](std::string_view text) { search.searchTextChanged(text); });
    }

    Journal journal;
    ReferenceTables tables{fixture::codeTable(), fixture::nameTable(), fixture::airlineTable()};
    JournalList resultList{journal};
    JournalBox searchBox{journal, "searchBox"}, detailLine{journal, "detailLine"};
    JournalButton byCodeButton{journal, "byCodeButton"}, byNameButton{journal, "byNameButton"},
        airlinesButton{journal, "airlinesButton"}, gotoUrlButton{journal, "gotoUrlButton"};
    PrefixSearch search{resultList, detailLine};
    LookupModes modes{tables,
                      resultList,
                      searchBox,
                      detailLine,
                      {byCodeButton, byNameButton, airlinesButton, gotoUrlButton}};
};

TEST(LookupModesOrder, StartStateSelectsBeforeRedrawingAndClearsNothing)
{
    JournalLookup lookup;
    lookup.modes.windowShown();
    EXPECT_EQ(lookup.journal, (Journal{"searchBox focus", "begin", "rows AAE", "select 0", "end",
                                       "detailLine = AAE", "byNameButton on", "airlinesButton on",
                                       "byCodeButton off"}));
}

TEST(LookupModesOrder, SwitchRunsItsStepsInOrderWithTheSearchNested)
{
    JournalLookup lookup;
    lookup.modes.windowShown();
    lookup.journal.clear();
    lookup.modes.showAirlines();
    EXPECT_EQ(
        lookup.journal,
        (Journal{"gotoUrlButton on", "begin", "rows AAA", "end", "searchBox focus",
                 "searchBox clear", "select 0", "detailLine = ", "select 0", "detailLine = AAA",
                 "byNameButton on", "byCodeButton on", "airlinesButton off"}));
    lookup.journal.clear();
    lookup.modes.showByName();
    EXPECT_EQ(
        lookup.journal,
        (Journal{"gotoUrlButton off", "begin", "rows Aal", "end", "searchBox focus",
                 "searchBox clear", "select 0", "detailLine = ", "select 0", "detailLine = Aal",
                 "byCodeButton on", "airlinesButton on", "byNameButton off"}));
}

} // namespace
} // namespace skyvarna
