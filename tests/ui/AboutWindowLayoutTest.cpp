// The About window as it looks: its settings, every control's place, size and text.
#include "core/WebAddresses.h"
#include "tests/ui/AboutWindowFixture.h"
#include "tests/ui/WindowFace.h"
#include "ui/looks/Fonts.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace skyvarna {
namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(AboutWindowTest, IsAFixedSizeDialogWithACloseBoxOnly)
{
    EXPECT_EQ(form.objectName(), QStringLiteral("aboutWindow"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About.."));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(324, 294));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());

    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));

    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(48, 48)));
}

TEST_F(AboutWindowTest, PlacesEveryControlInItsParent)
{
    struct Case
    {
        const char* name;
        const char* parent;
        QPoint place;
        QSize size; // none: a label that sizes itself to its text
    };
    // infoPanel's labels from top to bottom: name and year, maker, status, version.
    const Case cases[] = {
        {"websiteButton", "aboutWindow", {8, 224}, {310, 33}},
        {"offerLabel", "aboutWindow", {72, 104}, {}},
        {"okButton", "aboutWindow", {243, 263}, {75, 25}},
        {"infoPanel", "aboutWindow", {8, 8}, {310, 89}},
        {"programLabel", "infoPanel", {8, 7}, {}},
        {"developerLabel", "infoPanel", {8, 26}, {}},
        {"statusLabel", "infoPanel", {8, 45}, {}},
        {"versionLabel", "infoPanel", {8, 64}, {}},
        {"picturePanel", "aboutWindow", {8, 128}, {95, 93}},
        {"picture", "picturePanel", {1, 1}, {94, 92}},
        {"dictionaryNote", "aboutWindow", {108, 128}, {209, 93}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(widget->pos(), c.place);
        EXPECT_EQ(widget->size(), c.size.isValid() ? c.size : widget->sizeHint());
    }
}

TEST_F(AboutWindowTest, ControlsUseTahomaAndThePanelsTheWindowFont)
{
    for (const char* name : {"websiteButton", "offerLabel", "okButton", "programLabel",
                             "developerLabel", "statusLabel", "versionLabel", "dictionaryNote"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control<QWidget>(name)->font().family(), QStringLiteral("Tahoma"));
    }
    const QString windowFace = windowFaceAt(form.devicePixelRatioF());
    for (const char* name : {"infoPanel", "picturePanel"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control<QWidget>(name)->font().family(), windowFace);
    }
}

TEST_F(AboutWindowTest, TheBlanksOfTheInfoLabelsLineUpTheirValues)
{
    if (QFontInfo(controlFont()).family() != QStringLiteral("Tahoma"))
        GTEST_SKIP() << "the blanks are counted for Tahoma, which is not installed";
    std::vector<int> valueStarts;
    for (const char* name : {"programLabel", "developerLabel", "statusLabel", "versionLabel"}) {
        SCOPED_TRACE(name);
        auto* label = control<QLabel>(name);
        ASSERT_NE(label, nullptr);
        const QString text = label->text();
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        ASSERT_GT(colon, 0);
        qsizetype value = colon + 1;
        while (value < text.size() && text[value] == QLatin1Char(' '))
            ++value;
        ASSERT_LT(value, text.size());
        valueStarts.push_back(label->fontMetrics().horizontalAdvance(text.left(value)));
    }
    const auto [least, most] = std::minmax_element(valueStarts.begin(), valueStarts.end());
    // Within one blank's width.
    EXPECT_LE(*most - *least,
              control<QLabel>("versionLabel")->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
}

TEST_F(AboutWindowTest, ShowsItsTextsAndThePublishersAddressAndPicture)
{
    EXPECT_EQ(control<QLabel>("offerLabel")->text(), QStringLiteral("Предлагаем вашему вниманию:"));
    // The version the project names, after the window's own blanks.
    EXPECT_EQ(control<QLabel>("versionLabel")->text(),
              QStringLiteral("Version:            " SKYVARNA_VERSION));
    const QString host = fromView(withoutScheme(PublisherURL));
    EXPECT_TRUE(host.startsWith(QStringLiteral("www.")));
    EXPECT_EQ(control<QToolButton>("websiteButton")->text(),
              QStringLiteral("Visit our website ") + host);

    auto* image = control<QLabel>("picture");
    EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), QSize(92, 91));
    EXPECT_EQ(image->pixmap().devicePixelRatio(), form.devicePixelRatioF());
    EXPECT_EQ(image->alignment(), Qt::AlignLeft | Qt::AlignTop);

    auto* ok = control<QPushButton>("okButton");
    EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
}

TEST_F(AboutWindowTest, MemoHoldsSevenCentredReadOnlyLines)
{
    auto* memo = control<QTextEdit>("dictionaryNote");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->font().pixelSize(), 9);

    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].isEmpty());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Seavox ")));
    for (int russian = 2; russian <= 5; ++russian) {
        SCOPED_TRACE(russian);
        const bool cyrillic =
            std::any_of(lines[russian].begin(), lines[russian].end(),
                        [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        EXPECT_TRUE(cyrillic) << lines[russian].toStdString();
    }
    EXPECT_EQ(lines[6], fromView(PublisherURL));

    EXPECT_EQ(memo->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);

    // Every line fits the memo's width, so that none wraps into an eighth.
    showModalAnd([&] {
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            SCOPED_TRACE(block.text().toStdString());
            ASSERT_NE(block.layout(), nullptr);
            EXPECT_EQ(block.layout()->lineCount(), 1);
        }
    });
}

} // namespace
} // namespace skyvarna
