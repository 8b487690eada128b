// Tables a hundred times longer: each table followed by 99 copies of itself, every row of
// a copy made distinct by a suffix. A keystroke on such a table, in the search alone and
// in the lookup window, beside the same keystroke on the real table: the longer table
// should cost next to nothing more. The real rows stay first, so both find the same row.
#include "bench/FloorComparison.h"
#include "core/BuiltInTables.h"
#include "core/LookupModes.h"
#include "core/PrefixSearch.h"
#include "core/TableLoader.h"
#include "tests/support/ControlModels.h"
#include "tests/support/ResultListModel.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace skyvarna::bench {
namespace {

constexpr int kCopies = 100;

// One block of bytes, one row a line, as the program's own tables are held.
Table hundredfold(const Table& table)
{
    std::string lines;
    for (int copy = 0; copy < kCopies; ++copy) {
        const std::string suffix = copy == 0 ? "" : " [" + std::to_string(copy) + "]";
        for (const std::string_view row : table.rows())
            lines.append(row).append(suffix).append("\n");
    }
    // The table holds the block, as the program's image holds its tables' bytes.
    auto block = std::make_shared<const std::string>(std::move(lines));
    const Table views = tableOverLines(*block);
    return Table({views.rows().begin(), views.rows().end()}, std::move(block));
}

ReferenceTables hundredfold(const ReferenceTables& tables)
{
    return {hundredfold(tables.codeTable), hundredfold(tables.nameTable),
            hundredfold(tables.airlineTable)};
}

// The search box holds `before`, then `key` is typed at its end.
struct Keystroke
{
    std::string label;
    Mode mode;
    std::string before;
    char key;
};

// The search alone, on the windowless list, run again and again on the typed text: the
// list stays where the first run put it, so that what is measured is finding the row.
void searchKeystroke(benchmark::State& state, const Table& table, const Keystroke& keystroke)
{
    ResultListModel list;
    list.replaceRows(table);
    TextBoxModel detailLine;
    PrefixSearch search(list, detailLine);
    const std::string text = keystroke.before + keystroke.key;
    for (auto _ : state) {
        search.searchTextChanged(text);
        benchmark::ClobberMemory();
    }
}

// A lookup window shown offscreen over `tables`.
class Window
{
public:
    explicit Window(const ReferenceTables& tables)
        : form_(tables, [](const std::string&) { return skyvarna::LinkOutcome::Opened; })
    {
        form_.show();
        if (!QTest::qWaitForWindowExposed(&form_))
            qFatal("the lookup window was not shown");
    }

    // A real key event into the search box, searched and painted; the mode's button is
    // clicked first, and the text before the key is set and painted, all untimed.
    void measure(benchmark::State& state, const Keystroke& keystroke)
    {
        QLineEdit& edit = enterMode(keystroke.mode);
        const QString before = QString::fromLatin1(keystroke.before);
        for (auto _ : state) {
            state.PauseTiming();
            edit.setText(before);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            QTest::keyClick(&edit, keystroke.key);
            QCoreApplication::processEvents();
        }
    }

    /// The keystroke once, and the detail line it leaves.
    QString detailLineAfter(const Keystroke& keystroke)
    {
        QLineEdit& edit = enterMode(keystroke.mode);
        edit.setText(QString::fromLatin1(keystroke.before));
        QTest::keyClick(&edit, keystroke.key);
        QCoreApplication::processEvents();
        return form_.findChild<QLineEdit*>(QStringLiteral("detailLine"))->text();
    }

private:
    // Makes the window the active one, as it is for the user (of two windows shown, the
    // other would pay for drawing the focus and the cursor), and clicks the mode's button.
    QLineEdit& enterMode(Mode mode)
    {
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_))
            qFatal("the lookup window did not become active");
        const QString button = mode == Mode::ByCode   ? QStringLiteral("byCodeButton")
                               : mode == Mode::ByName ? QStringLiteral("byNameButton")
                                                      : QStringLiteral("airlinesButton");
        QTest::mouseClick(form_.findChild<QPushButton*>(button), Qt::LeftButton);
        return *form_.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    }

    LookupWindow form_;
};

} // namespace
} // namespace skyvarna::bench

int main(int argc, char** argv)
{
    using namespace skyvarna;
    using namespace skyvarna::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    useWindowFonts();
    const ReferenceTables real = loadReferenceTables();
    const ReferenceTables longer = hundredfold(real);
    // The first search of a table builds its index; that is measured apart, so that
    // these figures are those of every later keystroke.
    for (const ReferenceTables* tables : {&real, &longer}) {
        for (const Mode mode : {Mode::ByCode, Mode::ByName, Mode::Airline})
            tableOf(*tables, mode).rowsBeginningWith("A");
    }
    Window realWindow(real);
    Window longerWindow(longer);

    const Keystroke keystrokes[] = {
        {"name \"S\"", Mode::ByName, "", 'S'},
        {"code \"FRA\"", Mode::ByCode, "FR", 'A'},
        {"code \"K\"", Mode::ByCode, "", 'K'},
        {"airline \"A\"", Mode::Airline, "", 'A'},
    };
    FloorComparison comparison;
    for (const Keystroke& keystroke : keystrokes) {
        comparison.add(
            "100x search " + keystroke.label, {},
            [&, keystroke](benchmark::State& state) {
                searchKeystroke(state, tableOf(longer, keystroke.mode), keystroke);
            },
            [&, keystroke](benchmark::State& state) {
                searchKeystroke(state, tableOf(real, keystroke.mode), keystroke);
            },
            "the same search on the real table");
    }
    for (const Keystroke& keystroke : keystrokes) {
        // The real rows come first in the longer table, so both show the same row.
        if (longerWindow.detailLineAfter(keystroke) != realWindow.detailLineAfter(keystroke))
            qFatal("%s: the longer table shows another row", keystroke.label.c_str());
        comparison.add(
            "100x keystroke " + keystroke.label, 1.1,
            [&, keystroke](benchmark::State& state) { longerWindow.measure(state, keystroke); },
            [&, keystroke](benchmark::State& state) { realWindow.measure(state, keystroke); },
            "the same keystroke on the real table");
    }
    return comparison.run(argc, argv);
}
