/*
 * Checks that IdleRelease gives back the fonts of hidden specimens without changing what is shown
 * now or after the next layout. Both tests start from a window laid out at a small size and then a
 * large one: the first calls the release directly and compares snapshots, the second lets the
 * timer bring it about.
 */
#include "support.h"

#include "font_browser/idle_release.h"
#include "testing/specimen_rules.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

struct Shown {
    QImage image;
    QStringList specimens;
};

// What the frame shows, and every specimen's settings, hidden ones too.
Shown shownBy(MainWindow &window)
{
    Shown shown{onScreen(window.frame()), {}};
    // The index runs until specimen() returns null, not to the visible count, which is how hidden
    // ones get in.
    for (int i = 0; window.specimen(i); ++i) {
        const toolkit::Label &l = *window.specimen(i);
        shown.specimens << QStringLiteral("%1 %2 %3 %4 %5 %6 %7x%8+%9+%10")
                               .arg(l.Visible())
                               .arg(l.Caption(), l.FontName())
                               .arg(l.FontSize())
                               .arg(l.FontBold())
                               .arg(l.font().toString())
                               .arg(l.Width())
                               .arg(l.Height())
                               .arg(l.Left())
                               .arg(l.Top());
    }
    return shown;
}

// 200 families at 8 pt with the cap off, then back at 24 pt, where most
// specimens are hidden, still holding their 8 pt fonts.
struct AfterASmallSize {
    MainWindow window{900, 600};
    Shown small;

    AfterASmallSize()
    {
        window.fillListTo(200);
        window.cap().setValue(0);
        window.sizeBox().setText(QStringLiteral("8"));
        // Taken before the size goes back up, as the reference for a later return to 8 pt.
        small = shownBy(window);
        window.sizeBox().setText(QStringLiteral("24"));
    }
};

} // namespace

TEST(IdleRelease, GivingBackLeavesWhatIsShownAndWhatComesNext)
{
    AfterASmallSize after;
    MainWindow &window = after.window;
    const Shown large = shownBy(window);
    // Guards the premise: with 100 specimens recorded, at most 49 may still be visible, or too
    // little would be hidden to test.
    ASSERT_LT(window.visibleSpecimens(), static_cast<int>(after.small.specimens.size()) / 2);

    auto *release = window.frame().findChild<IdleRelease *>();
    ASSERT_TRUE(release);
    release->release();
    EXPECT_EQ(shownBy(window).specimens, large.specimens);
    EXPECT_EQ(shownBy(window).image, large.image);

    // Brings hidden specimens back into view, so fonts that were let go must come back with the
    // same settings and pixels.
    window.sizeBox().setText(QStringLiteral("8"));
    EXPECT_EQ(specimenRuleBreaks(window.form()), QStringList());
    const Shown again = shownBy(window);
    EXPECT_EQ(again.specimens, after.small.specimens);
    EXPECT_EQ(again.image, after.small.image);
}

TEST(IdleRelease, HiddenSpecimensLetGoOnceTheWindowHasRested)
{
    AfterASmallSize after;
    MainWindow &window = after.window;
    // Indexes start at 0, so with 40 visible this is specimen 41, the second hidden one.
    toolkit::Label *hidden = window.specimen(window.visibleSpecimens() + 1);
    ASSERT_TRUE(hidden);
    auto *release = window.frame().findChild<IdleRelease *>();
    ASSERT_TRUE(release);
    // The pause itself is waited for, not a guess at its length, and made
    // long enough that a slow build's paint cannot outlast it.
    auto *pause = release->findChild<QTimer *>();
    ASSERT_TRUE(pause);
    ASSERT_TRUE(pause->isActive()) << "the layout started the pause";
    pause->start(5000);
    QTest::qWait(200);
    EXPECT_TRUE(hidden->releaseFontEngine()) << "given back straight after the layout";

    // The check above may itself have let the font go, so both sizes are laid out again to give
    // the specimen one to lose.
    window.sizeBox().setText(QStringLiteral("8"));
    window.sizeBox().setText(QStringLiteral("24"));
    QSignalSpy rested(pause, &QTimer::timeout);
    ASSERT_TRUE(rested.wait(10000));
    EXPECT_FALSE(hidden->releaseFontEngine()) << "still held after the pause";
}
