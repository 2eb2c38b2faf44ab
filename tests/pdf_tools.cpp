/*
 * Starts outside programs, waits for them and turns what they print or draw into Qt values. The
 * processes go through run(), which prepares the environment, collects both output streams and
 * reports a crash, a failed start or a timeout as status -1. runProgram() hands that result on as
 * lines, while the PDF readers pass fixed arguments and parse the text. boldFaceName() starts
 * nothing and asks fontconfig within this process.
 */
#include "pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

struct Output {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Output run(const QString &program, const QStringList &arguments, const ProgramSetup &setup = {})
{
    QProcess process;
    // As a desktop session has one; without it Qt says so on stderr.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!setup.runtimeFolder) {
        // Static, so one folder serves the later calls too and lasts until the test program exits.
        static const QTemporaryDir temporary;
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    } else if (environment.value(QStringLiteral("XDG_RUNTIME_DIR")).isEmpty()) {
        static const QTemporaryDir runtime;
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    }
    // Applied last, so a caller's setting wins over those above. Only the first '=' separates:
    // "A=b=c" sets A to "b=c".
    for (const QString &setting : setup.environment)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(environment);
    if (setup.inChild)
        process.setChildProcessModifier(setup.inChild);
    process.start(program, arguments);
    Output output;
    // False both when the program could not be started and when it is still running after two
    // minutes. The second wait reaps the killed child before the QProcess is destroyed; whatever
    // it had printed is dropped.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return output;
    }
    output.out = process.readAllStandardOutput();
    output.err = process.readAllStandardError();
    // exitCode() means something only after a normal exit.
    output.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return output;
}

} // namespace

ProgramRun runProgram(const QString &program, const QStringList &arguments, const ProgramSetup &setup)
{
    const Output output = run(program, arguments, setup);
    // Empty lines are dropped, so an index into these lists is not a line number of the output.
    return {output.status, QString::fromUtf8(output.err).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(output.out).split(u'\n', Qt::SkipEmptyParts)};
}

QString pdfText(const QString &path)
{
    // The final "-" sends the text to stdout instead of a file beside the PDF.
    const Output output =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    return output.status == 0 ? QString::fromUtf8(output.out) : QString();
}

QList<PdfWord> pdfWords(const QString &path)
{
    const Output output = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    QList<PdfWord> words;
    if (output.status != 0)
        return words;
    // <word xMin="36.000000" yMin="35.999971" xMax="66.227700" yMax="45.289189">Feature</word>
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto match = word.globalMatch(QString::fromUtf8(output.out)); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        QString text = found.captured(5);
        // "&amp;" has to come last: the text "&amp;lt;" stands for a literal "&lt;", and replacing
        // the ampersand first would turn it into "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, QRectF(topLeft, bottomRight)});
    }
    return words;
}

QImage pdfPage(const QString &path, int dpi)
{
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number, only ".png", to the name it is given, so the
    // path read below is known beforehand.
    const Output output =
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), path, page});
    // The image is loaded in full here, before the folder and the file in it are removed on
    // return.
    return output.status == 0 ? QImage(page + QStringLiteral(".png"), "png") : QImage();
}

QStringList embeddedFonts(const QString &path)
{
    const Output output = run(QStringLiteral("pdffonts"), {path});
    QStringList names;
    // name, type (one or two words), encoding, emb, sub, uni, object, generation
    static const QRegularExpression row(
        QStringLiteral(R"(^(?:[A-Z]{6}\+)?(\S+)\s.*\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"));
    const QStringList lines = QString::fromUtf8(output.out).split(u'\n');
    for (const QString &line : lines) {
        // The heading and its dashes do not end in two numbers and so match nothing. A row
        // starting "ABCDEF+DejaVuSans" and holding "yes yes no 12 0" at its end gives
        // "DejaVuSans"; the first yes is the emb column.
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch() && match.captured(2) == QLatin1String("yes"))
            names << match.captured(1);
    }
    return names;
}

int pdfImageCount(const QString &path)
{
    // A PDF without images still gets the two heading lines, so it counts 0, apart from the -1 of
    // a failure.
    const Output output = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    if (output.status != 0)
        return -1;
    // Two lines of heading, then one line an image.
    return int(QString::fromUtf8(output.out).split(u'\n', Qt::SkipEmptyParts).size()) - 2;
}

QString boldFaceName(const QString &family)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // Fontconfig needs both substitutions, the configuration's and then the defaults, before a
    // match.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                        &FcPatternDestroy);
    FcChar8 *postscript = nullptr;
    // The string belongs to the matched pattern, so it is copied into the QString before that
    // pattern is destroyed.
    if (!match || FcPatternGetString(match.get(), FC_POSTSCRIPT_NAME, 0, &postscript) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(postscript));
}

namespace {

QString pdfInfo(const QString &path, const QString &field)
{
    const Output output = run(QStringLiteral("pdfinfo"), {path});
    const QStringList lines = QString::fromUtf8(output.out).split(u'\n');
    for (const QString &line : lines) {
        // Only the colon after the field name is cut off, so a title such as "A: B" comes back
        // whole.
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

} // namespace

QSizeF pdfPageSize(const QString &path)
{
    // "595.276 x 841.89 pts (A4)"
    const QStringList words = pdfInfo(path, QStringLiteral("Page size")).split(u' ');
    // A missing field gives an empty string, which splits into one word; the size returned is then
    // invalid.
    if (words.size() < 3)
        return {};
    return {words.at(0).toDouble(), words.at(2).toDouble()};
}

QString pdfTitle(const QString &path)
{
    return pdfInfo(path, QStringLiteral("Title"));
}
