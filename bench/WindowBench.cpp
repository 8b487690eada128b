// One keystroke into the lookup window's search box, offscreen, up to the painted list
// and detail line, beside the same keystroke into a floor window that makes the same
// visible changes with the least work (bench/WindowFloors.h); and each mode switch
// beside the same changes made on stock widgets.
#include "bench/FloorComparison.h"
#include "bench/WindowFloors.h"
#include "core/BuiltInTables.h"
#include "ui/controls/ResultListView.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace skyvarna::bench {
namespace {

// The box holds `before`, then one key makes it the text searched for; a paste is
// Ctrl+V with the text on the clipboard.
struct Keystroke
{
    std::string label;
    std::optional<double> maxRatio;
    int mode = 0; ///< 0 code, 1 name, 2 airline
    QString before;
    char key = 0;
    QString pasted;
};

Keystroke typed(std::string label, std::optional<double> maxRatio, int mode, const QString& text)
{
    return {std::move(label), maxRatio, mode, text.chopped(1), text.back().toLatin1(), {}};
}

// Each iteration starts from the text before the key, searched and painted, untimed.
void measureKeystroke(benchmark::State& state, QLineEdit& edit, const Keystroke& keystroke)
{
    QGuiApplication::clipboard()->setText(keystroke.pasted);
    for (auto _ : state) {
        state.PauseTiming();
        edit.setText(keystroke.before);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (keystroke.pasted.isEmpty())
            QTest::keyClick(&edit, keystroke.key);
        else
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
}

// A click on `button`, painted; `back` undoes it untimed.
void measureClick(benchmark::State& state, QPushButton& button, QPushButton& back)
{
    for (auto _ : state) {
        QTest::mouseClick(&button, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.PauseTiming();
        QTest::mouseClick(&back, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

QString rowStartingWith(const Table& table, const std::string& start)
{
    for (int i = 0; i < table.count(); ++i) {
        const std::string_view row = table.row(i);
        if (row.starts_with(start))
            return QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size()));
    }
    return {};
}

template <class Widget> Widget& child(QWidget& window, const QString& name)
{
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        qFatal("no %s in the window", qPrintable(name));
    return *widget;
}

void showFloor(QWidget& floor)
{
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor))
        qFatal("the floor window was not shown");
}

// A floor that shows something else than the lookup window measures nothing.
void expectTheSame(const char* what, const QString& label, int lookup, int floor)
{
    if (lookup != floor)
        qFatal("%s: %s %d in the lookup window, %d in the floor", qPrintable(label), what, lookup,
               floor);
}

void expectTheSame(const char* what, const QString& label, const QString& lookup,
                   const QString& floor)
{
    if (lookup != floor)
        qFatal("%s: %s \"%s\" in the lookup window, \"%s\" in the floor", qPrintable(label), what,
               qPrintable(lookup), qPrintable(floor));
}

} // namespace
} // namespace skyvarna::bench

int main(int argc, char** argv)
{
    using namespace skyvarna::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    const skyvarna::ReferenceTables tables = skyvarna::loadReferenceTables();
    skyvarna::LookupWindow form(tables,
                                [](const std::string&) { return skyvarna::LinkOutcome::Opened; });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the lookup window was not shown");
    QLineEdit& searchBox = child<QLineEdit>(form, QStringLiteral("searchBox"));
    const QLineEdit& detailLine = child<QLineEdit>(form, QStringLiteral("detailLine"));
    const auto& list = child<skyvarna::ResultListView>(form, QStringLiteral("resultList"));
    QPushButton* const modeButtons[] = {
        &child<QPushButton>(form, QStringLiteral("byCodeButton")),
        &child<QPushButton>(form, QStringLiteral("byNameButton")),
        &child<QPushButton>(form, QStringLiteral("airlinesButton"))};

    const TextRows code(tables.codeTable), name(tables.nameTable), airline(tables.airlineTable);
    const TextRows* modes[] = {&code, &name, &airline};
    KeystrokeFloor keystrokeFloor;
    showFloor(keystrokeFloor);
    ModeSwitchFloor modeFloor(modes);
    showFloor(modeFloor);

    const QString fraRow = rowStartingWith(tables.codeTable, "FRA ");
    QString paste;
    while (paste.size() < 100 * 1024)
        paste += QString::fromLatin1(tables.codeTable.row(0).data()) + QStringLiteral("\r\n");
    const std::optional<double> goal = 1.15;
    const Keystroke keystrokes[] = {
        typed("keystroke code \"K\"", goal, 0, QStringLiteral("K")),
        typed("keystroke code \"F\"", goal, 0, QStringLiteral("F")),
        typed("keystroke code \"FR\" after \"F\"", goal, 0, QStringLiteral("FR")),
        typed("keystroke code \"A\"", goal, 0, QStringLiteral("A")),
        typed("keystroke name \"S\"", goal, 1, QStringLiteral("S")),
        typed("keystroke airline \"A\"", goal, 2, QStringLiteral("A")),
        typed("keystroke code no match after \"FRA\"", goal, 0, QStringLiteral("FRA:")),
        typed("keystroke code \"FRA\"", {}, 0, QStringLiteral("FRA")),
        typed("keystroke code whole row", {}, 0, fraRow),
        {"keystroke code 100 KB paste", {}, 0, {}, 0, paste},
    };
    FloorComparison comparison;
    const std::string keystrokeFloorLabel = "glyph rows, stock edits and scroll bar";
    for (const Keystroke& keystroke : keystrokes) {
        QPushButton& mode = *modeButtons[keystroke.mode];
        const auto useMode = [&, keystroke] {
            QTest::mouseClick(&mode, Qt::LeftButton); // the mode, unless it is current
            keystrokeFloor.setRows(*modes[keystroke.mode]);
        };
        // Both windows end the keystroke showing the same.
        useMode();
        QGuiApplication::clipboard()->setText(keystroke.pasted);
        for (QLineEdit* edit : {&searchBox, &keystrokeFloor.searchBox()}) {
            edit->setText(keystroke.before);
            if (keystroke.pasted.isEmpty())
                QTest::keyClick(edit, keystroke.key);
            else
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCoreApplication::processEvents();
        const QString label = QString::fromStdString(keystroke.label);
        expectTheSame("current row", label, list.selectedRow(), keystrokeFloor.currentRow());
        expectTheSame("top row", label, list.topRow(), keystrokeFloor.topRow());
        expectTheSame("detail line", label, detailLine.text(), keystrokeFloor.detailLine().text());

        comparison.add(
            keystroke.label, keystroke.maxRatio,
            [&, keystroke, useMode](benchmark::State& state) {
                useMode();
                measureKeystroke(state, searchBox, keystroke);
            },
            [&, keystroke, useMode](benchmark::State& state) {
                useMode();
                measureKeystroke(state, keystrokeFloor.searchBox(), keystroke);
            },
            keystrokeFloorLabel);
    }

    const char* const modeNames[] = {"code", "name", "airline"};
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            if (from == to)
                continue;
            const std::string label =
                std::string("mode switch ") + modeNames[from] + " to " + modeNames[to];
            for (QPushButton* button : {modeButtons[from], modeButtons[to]})
                QTest::mouseClick(button, Qt::LeftButton);
            for (int mode : {from, to})
                QTest::mouseClick(&modeFloor.modeButton(mode), Qt::LeftButton);
            QCoreApplication::processEvents();
            expectTheSame("current row", QString::fromStdString(label), list.selectedRow(),
                          modeFloor.currentRow());
            expectTheSame("detail line", QString::fromStdString(label), detailLine.text(),
                          modeFloor.detailText());
            comparison.add(
                label, 1.1,
                [&, from, to](benchmark::State& state) {
                    QTest::mouseClick(modeButtons[from], Qt::LeftButton);
                    measureClick(state, *modeButtons[to], *modeButtons[from]);
                },
                [&, from, to](benchmark::State& state) {
                    QTest::mouseClick(&modeFloor.modeButton(from), Qt::LeftButton);
                    measureClick(state, modeFloor.modeButton(to), modeFloor.modeButton(from));
                },
                "stock list view, edits and buttons");
        }
    }
    return comparison.run(argc, argv);
}
