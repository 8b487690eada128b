// Both windows read the same at every screen scale: a known text of each control, drawn
// at 1x and at a larger scale, reaches as far up and across as the scale says and keeps
// its share of ink. Each scale is a run of its own of the probe, since the scale is
// fixed when the application starts. Under Wine the scale is the display's DPI setting,
// which a run of the probe reads from its prefix as it starts: there the probe runs
// first, once per scale (tests/windows/scale-test.sh), and the tests read its findings.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Ink
{
    double ratio = 0; // device pixels a pixel
    int height = 0;
    int width = 0;
    int pixels = 0;
};

struct Probe
{
    std::map<std::string, Ink> texts;
    std::vector<std::string> clipped; // the controls whose captions do not fit
};

Probe parsed(const QByteArray& output)
{
    Probe found;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 6 && fields[0] == "ink")
            found.texts[fields[1].toStdString()] = {fields[2].toDouble(), fields[3].toInt(),
                                                    fields[4].toInt(), fields[5].toInt()};
        else if (fields.size() == 2 && fields[0] == "clipped")
            found.clipped.push_back(fields[1].toStdString());
    }
    return found;
}

/// The probe's findings at `factor`, on the test's own platform or on `platform`; or,
/// where SKYVARNA_SCALE_FINDINGS names a folder, as a run at that scale wrote them there,
/// into <factor>.txt.
Probe probe(const QString& factor, const QString& platform = {})
{
    const QString findings = qEnvironmentVariable("SKYVARNA_SCALE_FINDINGS");
    if (!findings.isEmpty()) {
        QFile file(findings + u'/' + factor + QStringLiteral(".txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no findings at " << factor.toStdString();
            return {};
        }
        return parsed(file.readAll());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(SKYVARNA_SCALE_PROBE), QStringList{});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << "the probe failed at " << factor.toStdString();
        return {};
    }
    return parsed(process.readAllStandardOutput());
}

const Probe& atOneX()
{
    // The 1x look is the one the windows were drawn for: offscreen, whatever the test
    // runs on.
    static const Probe found = probe(QStringLiteral("1"), QStringLiteral("offscreen"));
    return found;
}

class ScaleTest : public testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite() { probes_.clear(); }

    /// The probe's findings at the case's factor, found once for all tests of a factor.
    const Probe& scaled()
    {
        const std::string factor = GetParam();
        if (!probes_.count(factor))
            probes_[factor] = probe(QString::fromStdString(factor));
        return probes_[factor];
    }

private:
    static inline std::map<std::string, Probe> probes_;
};

TEST_P(ScaleTest, EveryTextGrowsWithTheScale)
{
    const std::map<std::string, Ink>& base = atOneX().texts;
    const std::map<std::string, Ink>& texts = scaled().texts;
    ASSERT_EQ(texts.size(), 7u) << "search box, list, detail line, button, three in About";
    for (const auto& [name, ink] : texts) {
        SCOPED_TRACE(name);
        const auto one = base.find(name);
        ASSERT_NE(one, base.end());
        ASSERT_GT(one->second.height, 0);
        const double scale = ink.ratio / one->second.ratio;
        EXPECT_NEAR(ink.height / (one->second.height * scale), 1.0, 0.15) << "ink height";
        EXPECT_NEAR(ink.width / (one->second.width * scale), 1.0, 0.15) << "advance";
        // Outline letters ink more of their cell than the bitmap ones. Letters of 1x
        // drawn in a larger cell ink only a small share of it. The bold detail line
        // keeps its weight closely: the outline's own emboldening alone makes it too
        // heavy at 1.25x (its letters touch) and too light at 2x.
        const double share = ink.pixels / (one->second.pixels * scale * scale);
        const bool bold = name == "detail-line";
        EXPECT_GT(share, bold ? 0.95 : 0.85) << "share of ink";
        EXPECT_LT(share, bold ? 1.10 : 1.6) << "share of ink";
    }
}

TEST_P(ScaleTest, EveryCaptionFitsItsControl)
{
    EXPECT_EQ(scaled().clipped, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaleTest, testing::Values("1", "1.25", "1.5", "1.75", "2"),
                         [](const auto& factor) {
                             QString name = QString::fromLatin1(factor.param);
                             return name.replace(u'.', u'_').toStdString();
                         });

} // namespace
