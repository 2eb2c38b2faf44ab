#include "toolkit/message_box.h"

#include "toolkit/plain_text.h"

#include <QMessageBox>

namespace toolkit {

QMessageBox *openWarning(QWidget *window, const QString &name, const QString &title, const QString &text,
                         const QString &reason)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    // The reason's label guesses its format whatever the box's is.
    box->setInformativeText(shownAsWritten(reason));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return box;
}

} // namespace toolkit
