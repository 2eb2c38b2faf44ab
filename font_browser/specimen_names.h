#pragma once

#include <QObject>

class QAction;
class QMenu;

// "Names on the Wall", a checkable item of the list's context menu, off
// until a user turns it on and then on at every start until it is turned
// off (window_options.h): each specimen carries its family's name in small
// type above its sample, as the sheets do, in the desktop's font and
// colours (SpecimenLabel::setShowsName). Turning it on or off raises
// Changed; the specimens then show it at the next layout.
class SpecimenNames : public QObject {
    Q_OBJECT
public:
    explicit SpecimenNames(QObject *parent);

    void addItem(QMenu &menu);
    bool isOn() const;

signals:
    void Changed();

private:
    void NamesOnTheWall_Click();

    QAction *NamesOnTheWall;
};
