#pragma once

#include "toolkit/colours.h"

#include <QLabel>

#include <functional>

namespace toolkit {

enum class Scale { Pixels, Twips };

// A text label. Its caption is plain text, shown as given. With AutoSize it
// fits its caption at once, so Width and Height read straight after a
// change are the rendered text's extent. Its place and size are read and
// set in the units of its container. BackStyle 0 is transparent, 1 opaque
// in BackColor. Click is raised by a click of the left mouse button. A
// describer, when it has one, gives the text of its tooltip and of its
// accessible description.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString &name, QWidget *parent, Scale scale);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

    QString FontName() const { return font().family(); }
    // In the family alone (fonts::inFamilyOnly).
    void setFontName(const QString &family);
    double FontSize() const { return font().pointSizeF(); }
    // A size that is not drawable (fonts::isDrawableSize) is refused.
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

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitCaption();
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;

    Scale m_scale;
    int m_backStyle = 0;
    SystemColour m_backColor = SystemColour::ButtonFace;
    bool m_autoSize = false;
    Describer m_describer;
};

} // namespace toolkit
