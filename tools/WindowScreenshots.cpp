// Saves pictures of the lookup window as a user meets it: each mode, and a search typed.
// Usage: skyvarna_screenshots DIRECTORY (run it under xvfb-run, or on the offscreen
// platform).
#include "LookupFixture.h"
#include "SkyvarnaApplication.h"
#include "Unit25.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    skyvarna::SkyvarnaApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    TAirportForm form({skyvarna::fixture::codeTable(), skyvarna::fixture::nameTable(),
                       skyvarna::fixture::airlineTable()},
                      [](const std::string&) {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const auto save = [&](const char* name) {
        QTest::qWait(50);
        const QString path = directory.filePath(QString::fromLatin1(name));
        if (!form.grab().save(path))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    };
    const auto click = [&](const char* button) {
        QTest::mouseClick(form.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    };
    auto* search = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));

    save("by-code.png");
    QTest::keyClicks(search, QStringLiteral("fr"));
    save("search-fr.png");
    click("Button3");
    save("by-name.png");
    click("Button4");
    save("airlines.png");
    return 0;
}
