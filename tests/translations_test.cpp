#include "support.h"

#include "toolkit/label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionButton>

// These cases run in English as part of the suite, and again in German
// and in French (tests/CMakeLists.txt sets the language for those runs).
namespace {

QString withoutMnemonic(QString caption)
{
    return caption.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
}

} // namespace

// Each of the design's captions fits its control at the design size, in the
// window's own font: the size box's label ends before the box, the check
// box's caption fits its box over its lines without being made smaller,
// and the button's caption fits within the button's margins.
TEST(Translations, CaptionsFitTheirControls)
{
    MainWindow window;
    // Hinted at twice the pixels, the window's font is wider by a pixel or
    // so than the design's, and English itself runs over there.
    if (window.form().devicePixelRatio() != 1)
        GTEST_SKIP() << "the design's sizes are at a scale factor of 1";
    const QString language = QLocale().uiLanguages().value(0);

    auto *sizeLabel = window.form().findChild<toolkit::Label *>(QStringLiteral("FontSizeLabel"));
    ASSERT_NE(sizeLabel, nullptr);
    const QString sizeCaption = sizeLabel->Caption().trimmed();
    const int sizeCaptionEnd = sizeLabel->x() + QFontMetrics(window.form().font()).horizontalAdvance(sizeCaption);
    EXPECT_LE(sizeCaptionEnd, window.sizeBox().x())
        << language.toStdString() << ": \"" << sizeCaption.toStdString() << "\" runs into the size box";

    toolkit::CheckBox &cap = window.cap();
    QStyleOptionButton option;
    option.initFrom(&cap);
    option.text = cap.text();
    const QRect contents = cap.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &cap);
    const QRect area(contents.left(), 0, cap.width() - contents.left(), cap.height());
    const QRect needed = QFontMetrics(window.form().font())
                             .boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, cap.text());
    EXPECT_LE(needed.height(), area.height())
        << language.toStdString() << ": \"" << cap.text().toStdString() << "\" needs more lines than the check box has";
    EXPECT_LE(needed.width(), area.width())
        << language.toStdString() << ": a word of \"" << cap.text().toStdString() << "\" is wider than the check box";

    for (const char *name : {"AboutButton", "FontSizeUp", "FontSizeDown"}) {
        QPushButton &button = window.button(name);
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        const int needs = QFontMetrics(button.font()).horizontalAdvance(withoutMnemonic(button.text())) + margin;
        EXPECT_LE(needs, button.width()) << language.toStdString() << ": \"" << button.text().toStdString()
                                         << "\" does not fit " << name;
    }
}
