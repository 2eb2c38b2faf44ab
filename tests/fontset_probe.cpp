// The font-set cases' driver: starts the main window with whatever fonts
// FONTCONFIG_FILE names, uses it as a person would, and reports on stdout
// the families it lists and, after each step, any break of the layout rules.
// Each font set needs a process of its own, since fontconfig reads its
// configuration once.

#include "testing/main_window.h"
#include "testing/specimen_rules.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <utility>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    MainWindow window(569, 359);
    toolkit::TextBox &sizeBox = window.sizeBox();
    toolkit::TextBox &sampleBox = window.sampleBox();
    toolkit::ListBox &list = window.list();

    // Percent-encoded: a family's name, read from its font file, may hold
    // line breaks or anything else.
    std::printf("families %d\n", list.ListCount());
    for (int i = 0; i < list.ListCount(); ++i)
        std::printf("family %s\n", QUrl::toPercentEncoding(list.List(i)).constData());

    const std::pair<const char *, std::function<void()>> steps[] = {
        {"start", [] {}},
        {"type a size",
         [&] {
             sizeBox.setFocus();
             sizeBox.selectAll();
             QTest::keyClicks(&sizeBox, QStringLiteral("12"));
         }},
        {"type a sample",
         [&] {
             sampleBox.setFocus();
             sampleBox.selectAll();
             QTest::keyClicks(&sampleBox, QStringLiteral("Quick fox"));
         }},
        {"press +", [&] { QTest::mouseClick(&window.button("FontSizeUp"), Qt::LeftButton); }},
        {"uncheck the cap",
         [&] { QTest::mouseClick(&window.cap(), Qt::LeftButton, {}, QPoint(5, window.cap().height() / 2)); }},
        {"paste a sample of no width",
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("\n  "));
             sampleBox.setFocus();
             sampleBox.selectAll();
             QTest::keyClick(&sampleBox, Qt::Key_V, Qt::ControlModifier);
         }},
        {"type a sample again",
         [&] {
             sampleBox.selectAll();
             QTest::keyClicks(&sampleBox, QStringLiteral("Quick fox"));
         }},
        {"go to the last font",
         [&] {
             list.setFocus();
             QTest::keyClick(&list, Qt::Key_End);
         }},
        {"go to the first font", [&] { QTest::keyClick(&list, Qt::Key_Home); }},
        {"click a specimen",
         [&] {
             if (toolkit::Label *specimen = window.specimen(1))
                 QTest::mouseClick(specimen, Qt::LeftButton);
         }},
        {"enlarge the window", [&] { window.form().resize(1200, 800); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        QApplication::processEvents();
        const QStringList breaks = specimenRuleBreaks(window.form());
        for (const QString &what : breaks)
            std::printf("break after \"%s\": %s\n", name, qPrintable(what));
        std::printf("step %s: %d specimens\n", name, window.form().labelsInUse());
    }
    std::printf("alive\n");
    std::fflush(stdout);
    return 0;
}
