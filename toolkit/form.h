#pragma once

#include "toolkit/drawing.h"
#include "toolkit/failure.h"

#include <QImage>
#include <QWidget>

namespace toolkit {

// A top-level window built from design values. Its own controls are placed
// in pixels (design values in twips are converted once, when built). It
// raises Load once before it is first shown, Resize whenever its client
// area changes size, PaletteChange when the colours it is shown in change
// after it was loaded, and Unload when it is closed; each through the event
// boundary.
class Form : public QWidget {
    Q_OBJECT
public:
    // Raises Load unless the window is loaded already.
    void Load();
    // Loads if needed, then shows the window modeless and brings it up.
    void Show();
    // Repaints the window now, with whatever its persistent surface holds.
    void Refresh();

    // With AutoRedraw, drawing on hDC goes to a persistent image that is
    // shown under the window's controls and survives repaints.
    void setAutoRedraw(bool autoRedraw);
    DeviceContext &hDC() { return m_dc; }

    // One of this window's controls, found by name at run time and used as
    // the expected kind; a missing name or another kind is refused.
    template <class Control>
    Control &control(const QString &name) const
    {
        QObject *found = findChild<QObject *>(name);
        if (!found)
            refuse(QStringLiteral("%1 has no control named \"%2\"").arg(objectName(), name));
        auto *typed = qobject_cast<Control *>(found);
        if (!typed)
            refuse(QStringLiteral("%1.%2 is a %3, not the kind expected")
                       .arg(objectName(), name, QString::fromLatin1(found->metaObject()->className())));
        return *typed;
    }

protected:
    Form(const QString &name, QWidget *parent, Qt::WindowFlags flags);

    // Places a control of this window at a design position given in twips.
    static void placeInTwips(QWidget *control, int left, int top, int width, int height);
    void setClientSizeInTwips(int width, int height);
    // Sizes a window of text (not of the design) in the desktop font's
    // average characters and lines, at most 0.9 of its screen's space,
    // owner's screen first.
    void resizeToText(int characters, int lines);

    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Unload() {}
    virtual void Form_PaletteChange() {}

    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Centres the window, frame and all, on its screen's available area.
    void centreOnScreen();

    QImage m_surface;
    DeviceContext m_dc;
    bool m_autoRedraw = false;
    bool m_loaded = false;
    bool m_shownOnce = false;
    // Shown, but not yet framed by the window manager.
    bool m_centreWhenFramed = false;
    // The background as of the last Load or PaletteChange.
    QColor m_backColour;
};

} // namespace toolkit
