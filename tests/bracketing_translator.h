#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A language in which every string of the program's differs from English:
// each comes back in brackets ("[Weight]"), so that a case can tell what
// goes through Qt's translation from what is left as it is. Installed for
// as long as it lives, over the translators that the tests' main installs.
class BracketingTranslator : public QTranslator {
public:
    BracketingTranslator() { QCoreApplication::installTranslator(this); }
    ~BracketingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};
