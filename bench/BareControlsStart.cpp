// A third start-up twin: the lookup window's kinds of Qt controls, at their places and in
// the window fonts, with no program behind them: a menu bar of three entries, the
// search box and the detail line, a list view over as many rows as the code table, five
// buttons and three pictures. It shows how much of the start-up the controls cost by
// themselves, and quits after its first frame, or ends there when its argument says
// "exit". It is set up as a plain Qt program: a stock application object, nothing read
// ahead of it.
#include "bench/FirstFrame.h"
#include "ui/looks/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    skyvarna::useWindowFonts();
    QMainWindow window;
    QMenuBar* bar = window.menuBar();
    bar->setFont(skyvarna::controlFont());
    bar->addMenu(QStringLiteral("&International Airports"))->addAction(QStringLiteral("E&xit"));
    bar->addAction(QStringLiteral("&World Air Companies"));
    bar->addAction(QStringLiteral("&About.."));
    auto* client = new QWidget(&window);
    client->setFixedSize(534, 379);
    window.setCentralWidget(client);

    (new QLineEdit(client))->setGeometry(5, 5, 524, 21);
    auto* detail = new QLineEdit(QStringLiteral("AAE : Annaba, Algeria : Les Salines "), client);
    detail->setGeometry(8, 32, 521, 24);
    detail->setFrame(false);
    detail->setFont(skyvarna::detailFont());

    QStringList rows;
    for (int i = 0; i < 1947; ++i)
        rows << QStringLiteral("AAE : Annaba, Algeria : Les Salines %1").arg(i);
    auto* list = new QListView(client);
    list->setGeometry(5, 58, 524, 199);
    list->setUniformItemSizes(true);
    list->setModel(new QStringListModel(rows, list));
    list->setCurrentIndex(list->model()->index(0, 0));

    const char* const buttons[] = {"Search by Abbreviation", "Search by Name", "Air Companies",
                                   "Goto URL", "Exit"};
    int left = 8;
    for (const char* text : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(text), client);
        button->setFont(skyvarna::controlFont());
        button->setGeometry(left, 263, 100, 25);
        left += 104;
    }
    QImage picture(170, 67, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(client);
        label->setGeometry(5 + 175 * i, 294, 170, 67);
        label->setPixmap(QPixmap::fromImage(picture));
    }

    skyvarna::bench::showUntilFirstFrame(
        window, skyvarna::bench::firstFrameEnd(argc == 2 ? argv[1] : nullptr));
    return application.exec();
}
