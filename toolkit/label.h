#pragma once

#include "toolkit/colours.h"

#include <QImage>
#include <QLabel>
#include <QRgb>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

enum class Scale { Pixels, Twips };

// A caption measured and drawn by something other than Qt's engines: its
// extent, and its picture on the colour behind it at the label's device
// pixel ratio (null when only the extent was asked for, or nothing is
// drawn).
struct DrawnCaption {
    QSize extent;
    QImage picture;
};

// A text label. Its caption is plain text, shown as given. With AutoSize it
// fits its caption at once, so Width and Height read straight after a
// change are the rendered text's extent. Its place and size are read and
// set in the units of its container. BackStyle 0 is transparent, 1 opaque
// in BackColor. Click is raised by a click of the left mouse button.
// ContextMenu is raised where the desktop asks for a context menu (the
// right button), with the place in screen coordinates. With DragEnabled, a
// press of the left button that moves further than the desktop's drag
// distance raises DragStart instead of Click.
// A describer, when it has one, gives the text of its tooltip and of its
// accessible description.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString &name, QWidget *parent, Scale scale);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

    QString FontName() const { return font().family(); }
    // The font fontInFamily gives.
    void setFontName(const QString &family);
    double FontSize() const { return font().pointSizeF(); }
    // A size that takesFontSize does not take is refused.
    void setFontSize(double points);
    bool FontBold() const { return font().bold(); }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double left);
    void setTop(double top);

    // Its own setting, whether or not its container is shown.
    bool Visible() const { return !isHidden(); }

    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    SystemColour BackColor() const { return m_backColor; }
    void setBackColor(SystemColour colour);

    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    // With this, a label that is not shown fits its caption when Width or
    // Height is read or when it is shown, not on every change: a hidden
    // label measured in a font it is about to leave would load that font's
    // engine for nothing. Qt's own width() and height() of such a label
    // lag behind its caption until then. Off by default.
    bool FitsWhenNeeded() const { return m_fitsWhenNeeded; }
    void setFitsWhenNeeded(bool deferred);

    // With a drawer, the label takes its extent and the picture of its
    // caption from it, for the label as it stands (its font, caption,
    // colours and screen), rather than having Qt measure and draw the
    // caption; it asks for the picture only when it paints. None by
    // default.
    using CaptionDrawer = std::function<DrawnCaption(const Label &, bool picture)>;
    const CaptionDrawer &captionDrawer() const { return m_drawer; }
    void setCaptionDrawer(CaptionDrawer drawer);
    // With a drawer, its extent; otherwise QLabel's.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The colours the caption is drawn in and on with a back style: for
    // style 1 the label's own, for style 0 that of the nearest container
    // that fills its background (transparent when that is no solid colour).
    struct CaptionColours {
        QRgb fore = 0;
        QRgb back = 0;
    };
    CaptionColours captionColours(int backStyle) const;

    bool DragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    // Lets go of the font engine that the label's font holds (or of the
    // picture its drawer gave), keeping the font itself as it is: a hidden
    // label needs none, and the next measure or paint loads it again.
    // False when it held none, is shown, or fits its caption at once (which
    // would load it again straight away).
    bool releaseFontEngine();

    Scale scale() const { return m_scale; }

    // Asked for what the label says of itself only when a user rests the
    // pointer on it (its tooltip) or an accessibility client reads its
    // description, so that no label that nobody asks about costs anything.
    // An empty text is no tooltip.
    using Describer = std::function<QString(const Label &)>;
    void setDescriber(Describer describer);
    const Describer &describer() const { return m_describer; }
    // The describer's text, asked through the event boundary: empty when it
    // fails, or without a describer.
    QString Description() const;

signals:
    void Click();
    void ContextMenu(QPoint at);
    void DragStart();

protected:
    // The font that FontName = family sets: by default the label's own with
    // that family, Qt's fallbacks after it. A label whose font has rules of
    // its own says so here.
    virtual QFont fontInFamily(const QString &family) const;
    // Whether FontSize may be set to `points`: by default any positive size.
    virtual bool takesFontSize(double points) const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitCaption();
    void fitNow();
    void fitIfPending() const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    Scale m_scale;
    int m_backStyle = 0;
    SystemColour m_backColor = SystemColour::ButtonFace;
    bool m_autoSize = false;
    bool m_fitsWhenNeeded = false;
    // A change of caption or font is not yet fitted: the label was hidden.
    bool m_fitPending = false;
    // The font may hold an engine: it was measured or painted since it was
    // last released.
    bool m_fontInUse = false;
    bool m_dragEnabled = false;
    CaptionDrawer m_drawer;
    // The picture the drawer last gave, held while it is shown.
    QImage m_picture;
    // Where the left button went down, while it is down and no drag has
    // started from that press.
    std::optional<QPoint> m_pressedAt;
    // The press under way became a drag: its release is no click.
    bool m_dragged = false;
    Describer m_describer;
};

} // namespace toolkit
