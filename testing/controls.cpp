/*
 * Looks controls up by design name in the window on each call, keeping just a pointer to it, so
 * the window must outlive this object.
 */
#include "testing/controls.h"

#include "font_browser/typorium.h"

MainWindowControls::MainWindowControls(const Typorium &window)
    : m_window(&window)
{
}

toolkit::TextBox &MainWindowControls::sizeBox() const
{
    return m_window->control<toolkit::TextBox>(QStringLiteral("FontSizeText"));
}

toolkit::TextBox &MainWindowControls::sampleBox() const
{
    return m_window->control<toolkit::TextBox>(QStringLiteral("FontText"));
}

toolkit::ListBox &MainWindowControls::list() const
{
    return m_window->control<toolkit::ListBox>(QStringLiteral("FontList"));
}

toolkit::CheckBox &MainWindowControls::cap() const
{
    return m_window->control<toolkit::CheckBox>(QStringLiteral("CapFonts"));
}

QPushButton &MainWindowControls::button(const char *name) const
{
    return m_window->control<QPushButton>(QString::fromLatin1(name));
}

toolkit::Frame &MainWindowControls::frame() const
{
    return m_window->control<toolkit::Frame>(QStringLiteral("FontFrame"));
}

toolkit::Label *MainWindowControls::specimen(int i) const
{
    // Asks findChild directly rather than control(), so an index with no label gives null instead
    // of a refusal.
    return m_window->findChild<toolkit::Label *>(QStringLiteral("Labels(%1)").arg(i));
}

int MainWindowControls::visibleSpecimens() const
{
    // With specimens 0 and 1 shown, 2 hidden and 3 shown, the count is 2.
    int i = 0;
    while (specimen(i) && specimen(i)->Visible())
        ++i;
    return i;
}
