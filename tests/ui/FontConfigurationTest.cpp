// The font configuration read ahead of Qt: it decides every font as fontconfig's own
// start-up does, the user's settings and substitutions included.
#include "ui/looks/FontConfiguration.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

namespace skyvarna {
namespace {

struct ConfigDeleter
{
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// What a font request comes to: the file and the settings that a renderer reads, or one
// of them alone.
std::string decision(FcConfig* config, const char* request,
                     std::initializer_list<const char*> properties = {
                         FC_FILE, FC_FAMILY, FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE, FC_AUTOHINT,
                         FC_RGBA, FC_LCD_FILTER, FC_EMBEDDED_BITMAP})
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return "no match";
    FcPattern* chosen = FcPatternCreate();
    for (const char* property : properties) {
        FcValue value;
        if (FcPatternGet(match, property, 0, &value) == FcResultMatch)
            FcPatternAdd(chosen, property, value, FcTrue);
    }
    FcChar8* shown = FcNameUnparse(chosen);
    std::string text = reinterpret_cast<const char*>(shown);
    FcStrFree(shown);
    FcPatternDestroy(chosen);
    FcPatternDestroy(match);
    return text;
}

const char* const kRequests[] = {"sans-serif",       "serif",
                                 "monospace",        "MS Sans Serif",
                                 "Tahoma:bold",      "Arial:pixelsize=11",
                                 "Helvetica:italic", "DejaVu Sans:pixelsize=13"};

// The system's configuration with `rules` of the user's after it.
QByteArray afterTheSystems(const char* rules)
{
    return QByteArray("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                      "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n") +
           rules + "</fontconfig>\n";
}

// Points FONTCONFIG_FILE at a file holding `text` while it lives.
class ConfigurationFile
{
public:
    explicit ConfigurationFile(const QByteArray& text)
        : previous_(qgetenv("FONTCONFIG_FILE")),
          hadPrevious_(qEnvironmentVariableIsSet("FONTCONFIG_FILE"))
    {
        QFile file(dir_.filePath(QStringLiteral("fonts.conf")));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
        qputenv("FONTCONFIG_FILE", file.fileName().toLocal8Bit());
    }
    ~ConfigurationFile()
    {
        if (hadPrevious_)
            qputenv("FONTCONFIG_FILE", previous_);
        else
            qunsetenv("FONTCONFIG_FILE");
    }

private:
    QTemporaryDir dir_;
    const QByteArray previous_;
    const bool hadPrevious_;
};

void expectTheSameDecisions(FcConfig* ours, FcConfig* fontconfigs)
{
    for (const char* request : kRequests) {
        SCOPED_TRACE(request);
        EXPECT_EQ(decision(ours, request), decision(fontconfigs, request));
    }
}

TEST(FontConfiguration, DecidesEveryFontAsFontconfigsOwnStartUp)
{
    const Config ours(readFontConfiguration());
    ASSERT_TRUE(ours);
    const Config fontconfigs(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(fontconfigs);
    expectTheSameDecisions(ours.get(), fontconfigs.get());
}

TEST(FontConfiguration, HonoursTheUsersRenderingSettingsAndSubstitutions)
{
    const ConfigurationFile user(afterTheSystems(
        "<match target=\"font\"><edit name=\"antialias\" mode=\"assign\"><bool>false</bool>"
        "</edit></match>\n"
        "<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\">"
        "<const>hintfull</const></edit></match>\n"
        "<alias binding=\"same\"><family>Tahoma</family><prefer><family>DejaVu Sans Mono</family>"
        "</prefer></alias>\n"));
    const Config ours(readFontConfiguration());
    ASSERT_TRUE(ours);
    const Config fontconfigs(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(fontconfigs);
    expectTheSameDecisions(ours.get(), fontconfigs.get());
    EXPECT_EQ(decision(ours.get(), "sans-serif", {FC_ANTIALIAS, FC_HINT_STYLE}),
              ":antialias=False:hintstyle=3");
    EXPECT_EQ(decision(ours.get(), "Tahoma", {FC_FILE}),
              decision(ours.get(), "DejaVu Sans Mono", {FC_FILE}));
}

TEST(FontConfiguration, GivesNothingForAConfigurationWithoutACacheFolder)
{
    // fontconfig then makes up the cache folders itself, as it would have without us.
    const ConfigurationFile noCache(
        "<?xml version=\"1.0\"?>\n<fontconfig><dir>/usr/share/fonts</dir></fontconfig>\n");
    EXPECT_FALSE(Config(readFontConfiguration()));
}

} // namespace
} // namespace skyvarna
