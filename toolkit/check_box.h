#pragma once

#include <QCheckBox>

namespace toolkit {

// A check box whose Value is 0 (unchecked) or 1 (checked). Click is raised
// whenever Value changes, by the user or the program.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString &name, const QString &caption, QWidget *parent);

    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int value);

signals:
    void Click();

protected:
    // The caption wraps onto as many lines as the box is high, as a
    // design that gives a check box two lines expects.
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
};

} // namespace toolkit
