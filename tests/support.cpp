/*
 * Lets tests see and drive controls as a user would: pictures are grabbed from the control's
 * window, and clicks and keys go to the native window behind it, which must exist by then, as it
 * does once the window is shown. Characters beyond ASCII and wheel turns go straight to a widget
 * instead. The captured warnings are state of the whole file, so two captures must not overlap.
 * The rest reads menus, lists and font files, and adds generated fonts to the process.
 */
#include "support.h"

#include "testing/pinned_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QWheelEvent>

namespace {
QStringList captured;
QtMessageHandler previous = nullptr;

// Nothing is handed on to the previous handler: while this one is installed, a message that does
// not match is dropped.
void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Only what the event boundary reports; the platform's own notes pass.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("typorium:")))
        captured.append(message);
}
} // namespace

QImage onScreen(QWidget &control)
{
    QWidget *window = control.window();
    return window->grab(QRect(control.mapTo(window, QPoint(0, 0)), control.size())).toImage();
}

QColor shownAt(const QImage &shown, QPoint point)
{
    // The picture holds device pixels: at a ratio of 1.5 the logical point (10, 4) is pixel (15,
    // 6).
    return shown.pixelColor((QPointF(point) * shown.devicePixelRatio()).toPoint());
}

WarningCapture::WarningCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(capture);
}

WarningCapture::~WarningCapture()
{
    qInstallMessageHandler(previous);
}

const QStringList &WarningCapture::messages() const
{
    return captured;
}

QMenu *rightClick(QWidget &control, QPoint at)
{
    // The null point is (0, 0), so asking for that corner gives the centre as well.
    if (at.isNull())
        at = control.rect().center();
    QWidget *window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, control.mapTo(window, at));
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

namespace {
// Qt Test hands a window's key event its delay as the key's repeat count:
// the default delay, -1, is no count, and 1 is the count of one press.
constexpr int OnePress = 1;
} // namespace

void pressKey(QWidget &control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(control.window()->windowHandle(), key, modifiers, OnePress);
}

void typeText(QWidget &control, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(control.window()->windowHandle(), char(c.unicode()), Qt::NoModifier, OnePress);
            continue;
        }
        // A character beyond the BMP is two UTF-16 units and goes out as one event; a lone
        // surrogate goes by itself.
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Looked up anew for each character, since the key before may have moved the focus.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &control;
        QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

QStringList rowsOf(const toolkit::ListBox &list)
{
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.List(row);
    return rows;
}

QStringList menuItems(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        items << (key.isEmpty() ? action->text() : action->text() + u'\t' + key);
    }
    return items;
}

void turnWheel(QWidget &control, int eighths)
{
    const QPointF at = QRectF(control.rect()).center();
    QWheelEvent turn(at, control.mapToGlobal(at), QPoint(), QPoint(0, eighths), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // Only a turn from the window system goes on to the container.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    // sendEvent would clear the spontaneous mark just set, so the event goes to notify directly.
    QApplication::instance()->notify(&control, &turn);
}

MixedHeights::MixedHeights(int count)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TEST_SOURCE_DIR "/make_families.py"),
                  QString::fromUtf8(pinnedFontDir()) + QStringLiteral("/DejaVuSans.ttf"), m_dir.path(),
                  QStringLiteral("--heights"), QString::number(count)});
    python.waitForFinished(60000);
    for (int i = 0; i < count; ++i) {
        const int id = QFontDatabase::addApplicationFont(
            m_dir.filePath(QStringLiteral("height-%1.ttf").arg(i, 2, 10, QLatin1Char('0'))));
        if (id >= 0)
            m_ids << id;
        // Named even when its file did not load: families() holds count names, while added() tells
        // how many fonts loaded.
        m_families << QStringLiteral("Height %1").arg(i, 2, 10, QLatin1Char('0'));
    }
}

MixedHeights::~MixedHeights()
{
    // The fonts go before their files do: m_dir is destroyed only after this body.
    for (const int id : m_ids)
        QFontDatabase::removeApplicationFont(id);
}

std::optional<SfntTable> sfntTableIn(const QByteArray &file, const char *tag)
{
    // Reads a big-endian number and stops at the end of the file, so a file cut short is never
    // read past its end.
    const auto number = [&](qint64 at, int bytes) {
        qint64 value = 0;
        for (int i = 0; i < bytes && at + i < file.size(); ++i)
            value = value << 8 | quint8(file.at(at + i));
        return value;
    };
    // The offset table, then 16 bytes a table: tag, checksum, offset, length.
    const qint64 tables = number(4, 2);
    for (qint64 i = 0; i < tables; ++i) {
        // Table 2, for example, has its record at 12 + 32 = 44, with its offset at 52 and its
        // length at 56.
        const qint64 at = 12 + 16 * i;
        if (file.mid(at, 4) == QByteArray(tag))
            return SfntTable{number(at + 8, 4), number(at + 12, 4)};
    }
    return std::nullopt;
}
