// Fuzzes the search, the list click and the mode switches together on three small
// random tables, driven by a random run of user actions. After every search it checks
// the outcome against what the search must give: the lowest-index row that begins with
// the folded text selected and shown (row 0 and an empty detail line when none does),
// the top row, and rowClickedLast set by clicks and consumed only by a search with a match.
#include "core/LookupModes.h"
#include "core/PrefixSearch.h"
#include "core/UpperText.h"
#include "fuzz/FuzzCheck.h"
#include "tests/support/ControlModels.h"
#include "tests/support/ResultListModel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using skyvarna::ResultListModel;

// Bytes that make rows and texts meet often: both cases of Latin and Cyrillic letters,
// the blank, the no-break space, small and capital yo (which do not fold into each other).
constexpr char kAlphabet[] = {'a', 'A', 'b', 'B', ' ', '\xA0', '\xE0', '\xC0', '\xB8', '\xA8'};

char pickByte(FuzzedDataProvider& input)
{
    // Mostly bytes of the alphabet, now and then any byte at all.
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return static_cast<char>(input.ConsumeIntegral<unsigned char>());
    return kAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, sizeof kAlphabet - 1)];
}

std::string pickText(FuzzedDataProvider& input, int maxLength)
{
    std::string text(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, maxLength)), ' ');
    for (char& c : text)
        c = pickByte(input);
    return text;
}

// Up to 40 rows, so that some tables run past the 15 visible rows of the list.
skyvarna::Table pickTable(FuzzedDataProvider& input)
{
    std::vector<std::string> rows(static_cast<std::size_t>(input.ConsumeIntegralInRange(1, 40)));
    for (std::string& row : rows)
        row = pickText(input, 5);
    return skyvarna::Table(std::move(rows));
}

// The state of the list before a search, and the expected scrolling worked out from it
// with the list's own rule: a row that is selected is scrolled just into view.
struct ListState
{
    int selected;
    int top;
};

int scrolledIntoView(int top, int row)
{
    if (row < top)
        return row;
    if (row >= top + ResultListModel::kVisibleRows)
        return row - ResultListModel::kVisibleRows + 1;
    return top;
}

int nearestTop(const ResultListModel& list, int row)
{
    return std::min(row, std::max(0, list.rowCount() - ResultListModel::kVisibleRows));
}

bool beginsWith(std::string_view row, std::string_view text)
{
    return row.size() >= text.size() &&
           skyvarna::UpperText(row.substr(0, text.size())) == skyvarna::UpperText(text);
}

struct Window
{
    explicit Window(skyvarna::ReferenceTables tables)
        : tables(std::move(tables)),
          modes(this->tables, list, searchBox, detailLine,
                {byCodeButton, byNameButton, airlinesButton, gotoUrlButton})
    {
        searchBox.setOnChange([this](std::string_view text) { searchAndCheck(text); });
        modes.windowShown();
        FUZZ_CHECK(!search.rowClickedLast());
    }

    void searchAndCheck(std::string_view text)
    {
        const ListState before{list.selectedRow(), list.topRow()};
        const bool clickedBefore = search.rowClickedLast();
        search.searchTextChanged(text);

        int lowest = -1;
        int matches = 0;
        if (!text.empty()) {
            for (int i = list.rowCount() - 1; i >= 0; --i) {
                if (beginsWith(list.rowText(i), text)) {
                    lowest = i;
                    ++matches;
                }
            }
        }
        // Row 0 comes into view first, unless it was already selected.
        const int topWithRowZero =
            before.selected == 0 ? before.top : scrolledIntoView(before.top, 0);
        if (matches == 0) {
            FUZZ_CHECK(list.selectedRow() == 0);
            FUZZ_CHECK(detailLine.text().empty());
            FUZZ_CHECK(list.topRow() == topWithRowZero);
            FUZZ_CHECK(search.rowClickedLast() == clickedBefore);
            return;
        }
        FUZZ_CHECK(list.selectedRow() == lowest);
        FUZZ_CHECK(detailLine.text() == list.rowText(lowest));
        FUZZ_CHECK(!search.rowClickedLast());
        // Selecting row 0 again, when it is the one match, scrolls nothing.
        if (clickedBefore && matches == 1)
            FUZZ_CHECK(list.topRow() ==
                       (lowest == 0 ? topWithRowZero : scrolledIntoView(topWithRowZero, lowest)));
        else
            FUZZ_CHECK(list.topRow() == nearestTop(list, lowest));
    }

    // What holds between any two actions: one row selected, and the detail line shows
    // that row or nothing.
    void checkSteadyState() const
    {
        const int selected = list.selectedRow();
        FUZZ_CHECK(selected >= 0 && selected < list.rowCount());
        FUZZ_CHECK(detailLine.text().empty() || detailLine.text() == list.rowText(selected));
        FUZZ_CHECK(list.topRow() >= 0 && list.topRow() <= nearestTop(list, list.rowCount() - 1));
    }

    void clickRow(int row)
    {
        list.selectRow(row);
        search.rowClicked();
        FUZZ_CHECK(search.rowClickedLast());
        FUZZ_CHECK(detailLine.text() == list.rowText(row));
    }

    void switchMode(int which)
    {
        const bool clickedBefore = search.rowClickedLast();
        const skyvarna::Mode mode = which == 0   ? skyvarna::Mode::ByCode
                                    : which == 1 ? skyvarna::Mode::ByName
                                                 : skyvarna::Mode::Airline;
        if (mode == skyvarna::Mode::ByCode)
            modes.showByCode();
        else if (mode == skyvarna::Mode::ByName)
            modes.showByName();
        else
            modes.showAirlines();
        FUZZ_CHECK(modes.mode() == mode);
        FUZZ_CHECK(searchBox.text().empty());
        FUZZ_CHECK(list.selectedRow() == 0);
        FUZZ_CHECK(detailLine.text() == list.rowText(0));
        FUZZ_CHECK(search.rowClickedLast() == clickedBefore);
    }

    skyvarna::ReferenceTables tables;
    ResultListModel list;
    skyvarna::TextBoxModel searchBox;
    skyvarna::TextBoxModel detailLine;
    skyvarna::ButtonModel byCodeButton, byNameButton, airlinesButton, gotoUrlButton;
    skyvarna::PrefixSearch search{list, detailLine};
    skyvarna::LookupModes modes;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    skyvarna::ReferenceTables tables{pickTable(input), pickTable(input), pickTable(input)};
    Window window(std::move(tables));
    window.checkSteadyState();

    for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
        const std::string text = window.searchBox.text();
        switch (input.ConsumeIntegralInRange(0, 6)) {
        case 0: // typing one character
            window.searchBox.setText(text + pickByte(input));
            break;
        case 1: // Backspace in the search box
            if (!text.empty())
                window.searchBox.setText(text.substr(0, text.size() - 1));
            break;
        case 2: // pasting over the whole text
            window.searchBox.setText(pickText(input, 8));
            break;
        case 3: // a click, an arrow key or the type-ahead in the list
            window.clickRow(input.ConsumeIntegralInRange(0, window.list.rowCount() - 1));
            break;
        case 4: // dragging the scroll bar: the top row moves, the selection stays
            window.list.setTopRow(input.ConsumeIntegralInRange(0, window.list.rowCount() - 1));
            break;
        case 5:
            window.switchMode(input.ConsumeIntegralInRange(0, 2));
            break;
        default: // clearing, which searches even when the box is empty already
            window.searchBox.clear();
            break;
        }
        window.checkSteadyState();
    }
    return 0;
}
