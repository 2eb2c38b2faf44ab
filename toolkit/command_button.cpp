/*
 * Names the button and passes Qt's clicked signal on as Click, without its checked argument.
 */
#include "toolkit/command_button.h"

namespace toolkit {

CommandButton::CommandButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

} // namespace toolkit
