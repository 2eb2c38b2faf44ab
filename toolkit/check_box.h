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
};

} // namespace toolkit
