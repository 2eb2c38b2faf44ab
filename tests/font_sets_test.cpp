/*
 * Builds small font folders in temporary directories and runs a probe program against each one, so
 * that damaged, missing, numerous or oddly named fonts are met by a fresh process. A case fills a
 * FontSet with copied, cut or generated files, and the set then writes a fontconfig file naming
 * its folder. The probe runs with that file in its environment and reports on standard output,
 * which is parsed line by line into a ProbeRun. The test compares that with the families the case
 * expects. The FontSet must outlive the probe's run, as its directory goes when it is destroyed.
 */
#include "testing/pinned_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

namespace {

QString pinnedFile(const char *name)
{
    return QString::fromUtf8(pinnedFontDir()) + u'/' + QLatin1String(name);
}

// A folder of fonts and a fontconfig file that names it and nothing else.
class FontSet {
public:
    FontSet() { QDir(m_root.path()).mkpath(QStringLiteral("fonts")); }
    QString fonts() const { return m_root.filePath(QStringLiteral("fonts")); }
    // Without fonts the file has no <dir> element at all, which is a different case from a <dir>
    // naming an empty folder. The cache goes under the same temporary root, so no case reads what
    // another one cached. Returns an empty path if the file can't be written.
    QString config(bool withFonts) const
    {
        const QString path = m_root.filePath(QStringLiteral("fonts.conf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const QString dir = withFonts ? QStringLiteral("<dir>%1</dir>").arg(fonts()) : QString();
        file.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                  "<fontconfig>%1<cachedir>%2</cachedir><config></config></fontconfig>\n")
                       .arg(dir, m_root.filePath(QStringLiteral("cache")))
                       .toUtf8());
        return path;
    }
    // A negative keep copies the whole file; otherwise only the first keep bytes are written, so
    // 3000 leaves a font cut short. The ASSERT macros need a void function and end only this
    // helper, not the test that called it.
    void copy(const char *pinned, qint64 keep = -1) const
    {
        QFile source(pinnedFile(pinned));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << pinned;
        QFile target(fonts() + u'/' + QLatin1String(pinned));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(keep < 0 ? source.readAll() : source.read(keep));
    }
    void write(const char *name, const QByteArray &bytes) const
    {
        QFile target(fonts() + u'/' + QLatin1String(name));
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(bytes);
    }

private:
    QTemporaryDir m_root;
};

// The defaults describe a failed run, so a probe that is killed or prints nothing does not pass
// for a good one.
struct ProbeRun {
    int exitCode = -1;
    QStringList families;
    QStringList breaks;
    int steps = 0;
    bool alive = false;
    QString errors;
};

ProbeRun probe(const QString &config)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child alone: fontconfig reads this file in place of the system's configuration,
    // so the fonts installed on the machine stay out of the results.
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(FONTSET_PROBE), {});
    ProbeRun run;
    // Generous: the sanitizer build with thousands of families is slow.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("the probe did not end");
        return run;
    }
    // A crash counts as -1, since exitCode() means nothing unless the process ended normally.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromUtf8(process.readAllStandardError()).right(4000);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        // Names arrive percent-encoded, so one with a line break still takes a single line of
        // output: "family Two%0ALines" loses its 7-character prefix and decodes to the two-line
        // name.
        if (line.startsWith(QLatin1String("family ")))
            run.families << QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(7).toUtf8()));
        else if (line.startsWith(QLatin1String("break ")))
            run.breaks << line;
        else if (line.startsWith(QLatin1String("step ")))
            ++run.steps;
        else if (line == QLatin1String("alive"))
            run.alive = true;
    }
    return run;
}

void makeFamilies(const FontSet &set, const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(TEST_SOURCE_DIR "/make_families.py"),
                                                                 pinnedFile("DejaVuSans.ttf"), set.fonts()} +
                                                         arguments);
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}

// Family names as a font file may give them: very long, right-to-left with
// an override, with a line break or a tab, or looking like a foundry.
const QString LongName = QString(400, u'L');
const QString RightToLeftName = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u202eevil\u202c");

// Zero-padded to four digits, as in "Generated 0007", so that sorting by text and by number agree
// for any count up to 10000.
QStringList generatedFamilies(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Generated %1").arg(i, 4, 10, QLatin1Char('0'));
    return names;
}

constexpr int GeneratedCount = 3000;

} // namespace

// Each font set starts the program in a process of its own; whatever the
// fonts, it starts, lists what can be listed, takes a person's input and
// keeps its specimens by the layout rules after every step.
TEST(FontSets, DamagedMissingAndCountlessFontsStartAndFollowTheRules)
{
    const struct {
        const char *name;
        std::function<void(const FontSet &)> fill;
        bool withFonts;
        QStringList families;
    } cases[] = {
        {"damaged files beside good ones",
         [](const FontSet &set) {
             set.copy("DejaVuSans.ttf");
             set.copy("LiberationSerif-Regular.ttf");
             set.write("Empty.ttf", {});
             set.copy("DejaVuSerif.ttf", 3000);
             set.write("NotAFont.otf", "this is no font\n");
             // Cut after its table directory: fontconfig still lists it,
             // named after its file, though FreeType cannot draw from it.
             QFile whole(pinnedFile("LiberationMono-Regular.ttf"));
             // QFile gives the size of an unopened file from its path, so whole is never opened
             // here.
             set.copy("LiberationMono-Regular.ttf", whole.size() / 2);
             QFile::rename(set.fonts() + QStringLiteral("/LiberationMono-Regular.ttf"),
                           set.fonts() + QStringLiteral("/HalfMono.ttf"));
         },
         true,
         {QStringLiteral("DejaVu Sans"), QStringLiteral("HalfMono"), QStringLiteral("Liberation Serif")}},
        {"no fonts at all", [](const FontSet &) {}, false, {}},
        {"an empty font folder", [](const FontSet &) {}, true, {}},
        {"thousands of families", [](const FontSet &set) { makeFamilies(set, {QString::number(GeneratedCount)}); },
         true, generatedFamilies(GeneratedCount)},
        {"strange family names",
         [](const FontSet &set) {
             makeFamilies(set, {QStringLiteral("--named"), LongName, RightToLeftName, QStringLiteral("Two\nLines"),
                                QStringLiteral("Tab\there"), QStringLiteral("Bracketed [Foundry]")});
         },
         true,
         // A bracketed end that is the family's own name is listed whole,
         // though Qt reads it as a foundry.
         {QStringLiteral("Bracketed [Foundry]"), LongName, QStringLiteral("Tab\there"), QStringLiteral("Two\nLines"),
          RightToLeftName}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new set for each case, so no font files carry over from the one before.
        FontSet set;
        c.fill(set);
        const ProbeRun run = probe(set.config(c.withFonts));
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_TRUE(run.alive);
        EXPECT_EQ(run.steps, 11);
        EXPECT_EQ(run.families.size(), c.families.size());
        // The order counts as well as the names. A plain comparison with a message cut to 2000
        // characters keeps a failure among 3000 families readable.
        EXPECT_TRUE(run.families == c.families) << run.families.join(u'|').left(2000).toStdString();
        EXPECT_TRUE(run.breaks.isEmpty()) << run.breaks.join(u'\n').toStdString();
    }
}
