#include "toolkit/check_box.h"

#include "toolkit/failure.h"

namespace toolkit {

CheckBox::CheckBox(const QString &name, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::setValue(int value)
{
    if (value != 0 && value != 1)
        refuse(QStringLiteral("%1.Value = %2: invalid property value").arg(objectName()).arg(value));
    setChecked(value == 1);
}

} // namespace toolkit
