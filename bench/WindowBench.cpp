// One keystroke into the lookup window's search box, offscreen, up to the painted list
// and detail line, beside the same keystroke into a bare QLineEdit; and a mode switch
// beside a click on a bare push button.
#include "BuiltInTables.h"
#include "FloorComparison.h"
#include "Fonts.h"
#include "Unit25.h"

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
    QString mode; ///< the object name of the mode's button
    QString before;
    char key = 0;
    QString pasted;
};

Keystroke typed(std::string label, std::optional<double> maxRatio, QString mode,
                const QString& text)
{
    return {std::move(label),       maxRatio, std::move(mode), text.chopped(1),
            text.back().toLatin1(), {}};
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
void measureClick(benchmark::State& state, QPushButton& button, QPushButton* back)
{
    for (auto _ : state) {
        QTest::mouseClick(&button, Qt::LeftButton);
        QCoreApplication::processEvents();
        if (back) {
            state.PauseTiming();
            QTest::mouseClick(back, Qt::LeftButton);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
}

QString rowStartingWith(const Table& table, const std::string& start)
{
    for (const std::string_view row : table.rows()) {
        if (row.starts_with(start))
            return QString::fromLatin1(row);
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

template <class Widget> void showBare(Widget& widget, QSize size)
{
    widget.resize(size);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        qFatal("the bare widget was not shown");
}

} // namespace
} // namespace skyvarna::bench

int main(int argc, char** argv)
{
    using namespace skyvarna::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    skyvarna::useWindowFonts();
    const skyvarna::ReferenceTables tables = skyvarna::loadReferenceTables();
    TAirportForm form(tables, [](const std::string&) {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the lookup window was not shown");
    QLineEdit& edit1 = child<QLineEdit>(form, QStringLiteral("Edit1"));
    QPushButton& button2 = child<QPushButton>(form, QStringLiteral("Button2"));
    QPushButton& button3 = child<QPushButton>(form, QStringLiteral("Button3"));

    // No handler, but the search box's size, font and room for text, so that the floor
    // draws and holds what the search box does.
    QLineEdit bareEdit;
    bareEdit.setFont(edit1.font());
    bareEdit.setMaxLength(edit1.maxLength());
    showBare(bareEdit, edit1.size());
    QPushButton bareButton(button3.text());
    bareButton.setFont(button3.font());
    showBare(bareButton, button3.size());

    const QString fraRow = rowStartingWith(tables.codeTable, "FRA ");
    QString paste;
    while (paste.size() < 100 * 1024)
        paste += QString::fromLatin1(tables.codeTable.row(0)) + QStringLiteral("\r\n");
    const Keystroke keystrokes[] = {
        typed("keystroke code \"A\"", 10.0, QStringLiteral("Button2"), QStringLiteral("A")),
        typed("keystroke code \"FRA\"", 3.0, QStringLiteral("Button2"), QStringLiteral("FRA")),
        typed("keystroke code whole row", {}, QStringLiteral("Button2"), fraRow),
        typed("keystroke code no match", {}, QStringLiteral("Button2"), QStringLiteral("FRA:")),
        {"keystroke code 100 KB paste", {}, QStringLiteral("Button2"), {}, 0, paste},
        typed("keystroke name \"S\"", 10.0, QStringLiteral("Button3"), QStringLiteral("S")),
        typed("keystroke airline \"A\"", 10.0, QStringLiteral("Button4"), QStringLiteral("A")),
    };
    FloorComparison comparison;
    for (const Keystroke& keystroke : keystrokes) {
        QPushButton& mode = child<QPushButton>(form, keystroke.mode);
        comparison.add(
            keystroke.label, keystroke.maxRatio,
            [&, keystroke](benchmark::State& state) {
                QTest::mouseClick(&mode, Qt::LeftButton); // the mode, unless it is current
                measureKeystroke(state, edit1, keystroke);
            },
            [&, keystroke](benchmark::State& state) {
                measureKeystroke(state, bareEdit, keystroke);
            });
    }
    comparison.add(
        "mode switch, code to name", {},
        [&](benchmark::State& state) {
            QTest::mouseClick(&button2, Qt::LeftButton);
            measureClick(state, button3, &button2);
        },
        [&](benchmark::State& state) { measureClick(state, bareButton, nullptr); });
    return comparison.run(argc, argv);
}
