// The accessible names of both windows, one table each.
#include "ui/forms/AccessibleNames.h"

#include <QWidget>
#include <span>

namespace skyvarna {

namespace {

// Supplies the words a screen reader speaks: two constant tables pair object names with spoken
// names, and one shared helper finds each control under the window and names it. The controls must
// already exist and carry their object names, so both windows call this after building them. The
// remaining two functions only build strings, which the windows set themselves.
struct AccessibleName
{
    const char* control;
    const char* name;
};

void nameControls(QWidget& window, std::span<const AccessibleName> names)
{
    for (const AccessibleName& entry : names) {
        // The search covers nested children too, such as the picture inside its panel; an entry
        // that matches no control is skipped without notice.
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.control)))
            control->setAccessibleName(QString::fromLatin1(entry.name));
    }
}

} // namespace

void nameLookupWindowControls(QWidget& window)
{
    // The banners' tooltips stay their descriptions.
    static constexpr AccessibleName names[] = {
        {"searchBox", "Search"},
        {"detailLine", "Selected row"},
        {"bannerStrip", "Banners"},
        {"hullwayBanner", "Hullway banner"},
        {"keelnetBanner", "Keelnet banner"},
        {"seavoxBanner", "Seavox banner"},
    };
    nameControls(window, names);
}

void nameAboutWindowControls(QWidget& window)
{
    // The arrow keys stop on the panels.
    static constexpr AccessibleName names[] = {
        {"infoPanel", "About Skyvarna"},
        {"picturePanel", "Seavox dictionary"},
        {"picture", "Seavox dictionary picture"},
        {"dictionaryNote", "About the Seavox dictionary"},
    };
    nameControls(window, names);
}

QString resultListName(Mode mode)
{
    const std::string_view title = titleOf(mode);
    // The length goes along because a string_view need not end in a zero byte.
    return QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
}

QString aboutDescription(const QStringList& lines)
{
    QStringList sentences;
    for (const QString& line : lines) {
        // "Status:", a run of blanks and "Freeware" become "Status: Freeware", then gain a full
        // stop below; a line of blanks alone is dropped.
        QString sentence = line.simplified();
        if (sentence.isEmpty())
            continue;
        if (!sentence.endsWith(QLatin1Char('.')))
            sentence += QLatin1Char('.');
        sentences << sentence;
    }
    return sentences.join(QLatin1Char(' '));
}

} // namespace skyvarna
