/*
 * Raises refusals as exceptions and turns whatever escapes a handler into a warning.
 */
#include "toolkit/failure.h"

#include <QtGlobal>

namespace toolkit {

ToolkitFailure::ToolkitFailure(const QString &what)
    : std::runtime_error(what.toStdString())
{
}

void refuse(const QString &what)
{
    throw ToolkitFailure(what);
}

void deliver(const char *event, const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const std::exception &e) {
        qWarning("typorium: %s failed: %s", event, e.what());
    } catch (...) {
        // What was thrown is no std::exception, so there is no text to add.
        qWarning("typorium: %s failed", event);
    }
}

} // namespace toolkit
