#pragma once

#include <QPushButton>

namespace toolkit {

// A push button with a caption. Click is raised whenever it is clicked, by
// the mouse, the keyboard or the program.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString &name, const QString &caption, QWidget *parent);

signals:
    void Click();
};

} // namespace toolkit
