// Saves pictures of the windows as a user meets them: the lookup window in each mode and
// with a search typed, and the About window. Usage: skyvarna_screenshots DIRECTORY (run
// it under xvfb-run, or on the offscreen platform).
#include "core/BuiltInTables.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LookupWindow.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/SkyvarnaApplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    skyvarna::useWindowFonts();
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    const skyvarna::OpenAddress ignore = [](const std::string&) {
        return skyvarna::LinkOutcome::Opened;
    };
    skyvarna::LookupWindow form(skyvarna::loadReferenceTables(), ignore);
    skyvarna::AboutWindow* about = &form.aboutWindow();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;

    int failures = 0;
    const auto save = [&](QWidget& window, const char* name) {
        QTest::qWait(50);
        const QString path = directory.filePath(QString::fromLatin1(name));
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    const auto click = [&](const char* button) {
        QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    };
    auto* search = form.findChild<QLineEdit*>(QStringLiteral("searchBox"));

    save(form, "by-code.png");
    QTest::keyClicks(search, QStringLiteral("fr"));
    save(form, "search-fr.png");
    click("byNameButton");
    QTest::keyClicks(search, QStringLiteral("mos"));
    save(form, "by-name.png");
    click("airlinesButton");
    QTest::keyClicks(search, QStringLiteral("air f"));
    save(form, "airlines.png");

    QTimer::singleShot(200, [&] {
        save(*about, "about.png");
        about->close();
    });
    form.findChild<QAction*>(QStringLiteral("aboutItem"))->trigger();
    return failures;
}
