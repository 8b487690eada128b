// Prints what a reader sees of a few known texts of both windows at this run's screen
// scale: one line per text, "name ratio inkHeight inkWidth inkedPixels", in device pixels. The
// scale tests run it once per scale factor and compare the lines.
#include "core/BuiltInTables.h"
#include "tests/ui/TextInk.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

namespace {

/// How much of a button's width its frame and bevel take on either side.
constexpr int kBevel = 4;

void report(QTextStream& out, const char* name, QWidget& widget, const QRect& area)
{
    const skyvarna::TextInk ink = skyvarna::textInk(widget, area);
    out << "ink " << name << ' ' << widget.devicePixelRatioF() << ' ' << ink.height << ' '
        << ink.width << ' ' << ink.pixels << '\n';
}

/// Names every caption of `window` that is wider or higher than its control leaves room
/// for, and every control that reaches out of its parent.
void reportClipped(QTextStream& out, QWidget& window)
{
    const auto clipped = [&](const QWidget& control) {
        out << "clipped " << window.objectName() << '.' << control.objectName() << '\n';
    };
    const auto fits = [](const QWidget& control, QString text, int margin) {
        const QFontMetricsF metrics(control.font());
        return metrics.horizontalAdvance(text.remove(u'&')) <= control.width() - 2 * margin &&
               metrics.height() <= control.height();
    };
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (!fits(*button, button->text(), kBevel))
            clipped(*button);
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->text().isEmpty() && !fits(*label, label->text(), 0))
            clipped(*label);
    for (const QWidget* control : window.findChildren<QWidget*>())
        if (control->isVisible() && !control->isWindow() &&
            !control->parentWidget()->rect().contains(control->geometry()))
            clipped(*control);
}

/// The inside of a control, clear of its frame and bevel.
QRect inside(const QWidget& widget, int margin)
{
    return widget.rect().adjusted(margin, margin, -margin, -margin);
}

} // namespace

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    skyvarna::useWindowFonts();
    const skyvarna::OpenAddress ignore = [](const std::string&) {
        return skyvarna::LinkOutcome::Opened;
    };
    skyvarna::LookupWindow form(skyvarna::loadReferenceTables(), ignore);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto& search = *form.findChild<QLineEdit*>(QStringLiteral("searchBox"));
    auto& list = *form.findChild<QAbstractItemView*>(QStringLiteral("resultList"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("byNameButton")), Qt::LeftButton);
    // "Frankfurt, Germany (FRA) - Frankfurt" in the search box's place, the list's
    // current row and the detail line; then Down takes the focus and with it the caret
    // out of the search box.
    QTest::keyClicks(&search, QStringLiteral("frankfurt"));
    QTest::keyClick(&search, Qt::Key_Down);

    QTextStream out(stdout);
    report(out, "search-box", search, inside(search, 3));
    report(out, "list-row", *list.viewport(), list.visualRect(list.currentIndex()));
    auto& detail = *form.findChild<QLineEdit*>(QStringLiteral("detailLine"));
    report(out, "detail-line", detail, detail.rect());
    auto& button = *form.findChild<QPushButton*>(QStringLiteral("airlinesButton"));
    report(out, "button", button, inside(button, kBevel));

    skyvarna::AboutWindow& about = form.aboutWindow();
    about.show();
    if (!QTest::qWaitForWindowExposed(&about))
        return 1;
    auto& version = *about.findChild<QLabel*>(QStringLiteral("versionLabel"));
    report(out, "about-label", version, version.rect());
    auto& visit = *about.findChild<QToolButton*>(QStringLiteral("websiteButton"));
    report(out, "about-button", visit, inside(visit, kBevel));
    auto& ok = *about.findChild<QPushButton*>(QStringLiteral("okButton"));
    report(out, "about-ok", ok, inside(ok, kBevel));

    reportClipped(out, form);
    reportClipped(out, about);
    return 0;
}
