// Behaviour every result list must show, the windowless model and the Qt list alike.
// Instantiate with a factory type that has `static std::unique_ptr<List> make()`, for a
// list that also tells its rowCount() and topRow().
#pragma once

#include "core/ResultList.h"

#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace skyvarna::contract {

inline constexpr int kVisibleRows = 15;

inline Table numberedRows(int count)
{
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back("ROW " + std::to_string(i));
    return Table(std::move(rows));
}

template <class Factory> class ResultListContract : public ::testing::Test
{
protected:
    ResultListContract() : made(Factory::make()) { made->replaceRows(numberedRows(40)); }

    decltype(Factory::make()) made;
};

TYPED_TEST_SUITE_P(ResultListContract);

TYPED_TEST_P(ResultListContract, ReplacingRowsLeavesNoSelectionAtTheTop)
{
    auto& list = *this->made;
    list.selectRow(30);
    list.replaceRows(numberedRows(20));
    EXPECT_EQ(list.rowCount(), 20);
    EXPECT_EQ(list.rowText(19), "ROW 19");
    EXPECT_EQ(list.selectedRow(), -1);
    EXPECT_EQ(list.topRow(), 0);
}

TYPED_TEST_P(ResultListContract, TableHoldsTheRowsInOrder)
{
    auto& list = *this->made;
    list.replaceRows(numberedRows(20));
    const std::span<const std::string_view> rows = list.table().rows();
    ASSERT_EQ(rows.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(rows[static_cast<std::size_t>(i)], list.rowText(i));
}

TYPED_TEST_P(ResultListContract, IndexesOutsideTheRowsRaiseListIndexError)
{
    auto& list = *this->made;
    for (int index : {-1, 40, 1000}) {
        SCOPED_TRACE(index);
        const std::string message = "List index out of bounds (" + std::to_string(index) + ")";
        try {
            (void)list.rowText(index);
            ADD_FAILURE() << "rowText did not throw";
        } catch (const ListIndexError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TYPED_TEST_P(ResultListContract, SelectingScrollsJustFarEnoughToShowTheRow)
{
    auto& list = *this->made;
    struct Step
    {
        int select;
        int topAfter;
    };
    // Starting at the top: a visible row does not scroll, a row below the page becomes
    // its last visible row, a row above it becomes the top row.
    const Step steps[] = {{0, 0}, {14, 0}, {15, 1}, {30, 16}, {20, 16}, {10, 10}, {39, 25}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.select);
        list.selectRow(step.select);
        EXPECT_EQ(list.selectedRow(), step.select);
        EXPECT_EQ(list.topRow(), step.topAfter);
    }
}

TYPED_TEST_P(ResultListContract, SelectingTheSelectedRowDoesNotScroll)
{
    auto& list = *this->made;
    list.selectRow(5);
    list.setTopRow(20);
    list.selectRow(5);
    EXPECT_EQ(list.topRow(), 20);
    EXPECT_EQ(list.selectedRow(), 5);
}

TYPED_TEST_P(ResultListContract, TopRowStopsWhereTheLastRowIsAtTheBottom)
{
    auto& list = *this->made;
    list.selectRow(3);
    const int lastTop = 40 - kVisibleRows;
    for (auto [request, expected] :
         {std::pair{10, 10}, {lastTop, lastTop}, {lastTop + 1, lastTop}, {39, lastTop}, {0, 0}}) {
        SCOPED_TRACE(request);
        list.setTopRow(request);
        EXPECT_EQ(list.topRow(), expected);
        EXPECT_EQ(list.selectedRow(), 3);
    }
}

TYPED_TEST_P(ResultListContract, AListShorterThanAPageNeverScrolls)
{
    auto& list = *this->made;
    list.replaceRows(numberedRows(5));
    list.setTopRow(3);
    EXPECT_EQ(list.topRow(), 0);
    list.selectRow(4);
    EXPECT_EQ(list.topRow(), 0);
}

TYPED_TEST_P(ResultListContract, SelectingOutsideTheRowsLeavesNoneSelected)
{
    auto& list = *this->made;
    list.selectRow(7);
    list.selectRow(-1);
    EXPECT_EQ(list.selectedRow(), -1);
}

REGISTER_TYPED_TEST_SUITE_P(ResultListContract, ReplacingRowsLeavesNoSelectionAtTheTop,
                            TableHoldsTheRowsInOrder, IndexesOutsideTheRowsRaiseListIndexError,
                            SelectingScrollsJustFarEnoughToShowTheRow,
                            SelectingTheSelectedRowDoesNotScroll,
                            TopRowStopsWhereTheLastRowIsAtTheBottom,
                            AListShorterThanAPageNeverScrolls,
                            SelectingOutsideTheRowsLeavesNoneSelected);

} // namespace skyvarna::contract
