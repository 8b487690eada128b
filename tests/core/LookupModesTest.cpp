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
        EXPECT_EQ(lookup.Button2.isEnabled(), mode != Mode::ByCode);
        EXPECT_EQ(lookup.Button3.isEnabled(), mode != Mode::ByName);
        EXPECT_EQ(lookup.Button4.isEnabled(), mode != Mode::Airline);
        EXPECT_EQ(lookup.Button5.isEnabled(), mode == Mode::Airline);
        ASSERT_EQ(lookup.ListBox1.rowCount(), rows.count());
        EXPECT_EQ(lookup.ListBox1.rowText(rows.count() - 1), rows.row(rows.count() - 1));
        EXPECT_EQ(lookup.ListBox1.selectedRow(), 0);
        EXPECT_EQ(lookup.ListBox1.topRow(), 0);
        EXPECT_EQ(lookup.Edit2.text(), rows.row(0));
        EXPECT_EQ(lookup.Edit1.text(), "");
        EXPECT_TRUE(lookup.Edit1.hasFocus());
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
    lookup.Edit1.setOnChange([this](std::string_view) { ++searches; });
    ASSERT_FALSE(lookup.Edit1.hasFocus());
    lookup.modes.FormShow();
    expectMode(Mode::ByCode, lookup.tables.codeTable);
    EXPECT_EQ(lookup.Edit2.text(), "AAE : Annaba, Algeria : Les Salines ");
    EXPECT_EQ(searches, 0);
}

TEST_F(LookupModesTest, EachButtonSwitchesAndClearsTheSearch)
{
    lookup.modes.FormShow();
    lookup.Edit1.setText("fr");
    click(lookup.Button3, &LookupModes::Button3Click);
    expectMode(Mode::ByName, lookup.tables.nameTable);
    EXPECT_EQ(lookup.Edit2.text(), "Aalborg, Denmark (AAL) - Aalborg");
    lookup.Edit1.setText("ko");
    click(lookup.Button4, &LookupModes::Button4Click);
    expectMode(Mode::Airline, lookup.tables.airlineTable);
    click(lookup.Button2, &LookupModes::Button2Click);
    expectMode(Mode::ByCode, lookup.tables.codeTable);
    click(lookup.Button4, &LookupModes::Button4Click);
    click(lookup.Button3, &LookupModes::Button3Click);
    expectMode(Mode::ByName, lookup.tables.nameTable);
}

TEST_F(LookupModesTest, AMenuCommandOnTheCurrentModeReloadsIt)
{
    lookup.modes.FormShow();
    using Command = void (LookupModes::*)();
    const std::tuple<Command, Command, Mode, const Table*> commands[] = {
        {&LookupModes::Button2Click, &LookupModes::SearchbyAbbreviation1Click, Mode::ByCode,
         &lookup.tables.codeTable},
        {&LookupModes::Button3Click, &LookupModes::SearchbyName1Click, Mode::ByName,
         &lookup.tables.nameTable},
        {&LookupModes::Button4Click, &LookupModes::WorldAirportsWebsites1Click, Mode::Airline,
         &lookup.tables.airlineTable},
    };
    for (auto [button, menu, mode, rows] : commands) {
        SCOPED_TRACE(static_cast<int>(mode));
        (lookup.modes.*button)();
        lookup.Edit1.setText("A");
        lookup.ListBox1.selectRow(3);
        lookup.Edit2.setFocus(); // a menu command leaves the focus where it was
        (lookup.modes.*menu)();
        expectMode(mode, *rows);
    }
}

TEST_F(LookupModesTest, SearchRunsOnceNestedInEverySwitch)
{
    lookup.modes.FormShow();
    lookup.Edit1.setOnChange([this](std::string_view text) {
        ++searches;
        lookup.search.Edit1Change(text);
    });
    lookup.modes.Button3Click();
    lookup.modes.SearchbyName1Click(); // the box was already empty
    EXPECT_EQ(searches, 2);
}

TEST_F(LookupModesTest, AClickBeforeASwitchSurvivesIt)
{
    lookup.modes.FormShow();
    lookup.clickRow(4);
    lookup.modes.Button3Click();
    EXPECT_TRUE(lookup.search.ListClicked());
    lookup.Edit1.setText("Aal"); // two matches: the lowest becomes the top row as usual
    EXPECT_EQ(lookup.ListBox1.selectedRow(), 0);
    EXPECT_FALSE(lookup.search.ListClicked());
}

TEST_F(LookupModesTest, DetailLineEmptiesOnAMissAndStaysEmpty)
{
    lookup.modes.FormShow();
    lookup.modes.Button4Click();
    lookup.Edit1.setText("xyz");
    EXPECT_EQ(lookup.Edit2.text(), "");
    lookup.Edit1.setText("");
    EXPECT_EQ(lookup.Edit2.text(), "");
    EXPECT_EQ(lookup.ListBox1.selectedRow(), 0);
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
        Edit1.setOnChange([this](std::string_view text) { search.Edit1Change(text); });
    }

    Journal journal;
    ReferenceTables tables{fixture::codeTable(), fixture::nameTable(), fixture::airlineTable()};
    JournalList ListBox1{journal};
    JournalBox Edit1{journal, "Edit1"}, Edit2{journal, "Edit2"};
    JournalButton Button2{journal, "Button2"}, Button3{journal, "Button3"},
        Button4{journal, "Button4"}, Button5{journal, "Button5"};
    PrefixSearch search{ListBox1, Edit2};
    LookupModes modes{tables, ListBox1, Edit1, Edit2, {Button2, Button3, Button4, Button5}};
};

TEST(LookupModesOrder, StartStateSelectsBeforeRedrawingAndClearsNothing)
{
    JournalLookup lookup;
    lookup.modes.FormShow();
    EXPECT_EQ(lookup.journal, (Journal{"Edit1 focus", "begin", "rows AAE", "select 0", "end",
                                       "Edit2 = AAE", "Button3 on", "Button4 on", "Button2 off"}));
}

TEST(LookupModesOrder, SwitchRunsItsStepsInOrderWithTheSearchNested)
{
    JournalLookup lookup;
    lookup.modes.FormShow();
    lookup.journal.clear();
    lookup.modes.Button4Click();
    EXPECT_EQ(lookup.journal, (Journal{"Button5 on", "begin", "rows AAA", "end", "Edit1 focus",
                                       "Edit1 clear", "select 0", "Edit2 = ", "select 0",
                                       "Edit2 = AAA", "Button3 on", "Button2 on", "Button4 off"}));
    lookup.journal.clear();
    lookup.modes.Button3Click();
    EXPECT_EQ(lookup.journal, (Journal{"Button5 off", "begin", "rows Aal", "end", "Edit1 focus",
                                       "Edit1 clear", "select 0", "Edit2 = ", "select 0",
                                       "Edit2 = Aal", "Button2 on", "Button4 on", "Button3 off"}));
}

} // namespace
} // namespace skyvarna
