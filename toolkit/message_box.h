#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace toolkit {

// Opens a warning over a window, which goes on meanwhile, and lets it go
// once closed: a text and the reason below it, each shown just as written,
// and OK.
QMessageBox *openWarning(QWidget *window, const QString &name, const QString &title, const QString &text,
                         const QString &reason);

} // namespace toolkit
