#include "kept_files/kept_text.h"

#include "kept_files/whole_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace kept_files {

KeptText readText(const QString &path)
{
    KeptText read;
    const auto unreadable = [&](const QString &why) {
        //: A file's path, then why it cannot be read.
        read.problem = QCoreApplication::translate("KeptFiles", "%1 cannot be read: %2").arg(path, why);
        return read;
    };
    const Target target = targetOf(path);
    switch (target.kind) {
    case Target::Kind::Absent:
        read.absent = true;
        return read;
    case Target::Kind::Refused:
        return unreadable(target.why);
    case Target::Kind::Stream:
        return unreadable(QCoreApplication::translate("KeptFiles", "it is a FIFO or a device, not a file"));
    case Target::Kind::Regular:
        break;
    }
    QFile file(target.path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    struct stat status {};
    if (::fstat(file.handle(), &status) == 0)
        read.status = status;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    read.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        read.text.clear();
        read.problem = QCoreApplication::translate("KeptFiles", "%1 is not valid UTF-8").arg(path);
    }
    return read;
}

} // namespace kept_files
