#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace toolkit {

// A property value or operation that a control refuses, raised in the
// handler that asked for it.
class ToolkitFailure : public std::runtime_error {
public:
    explicit ToolkitFailure(const QString &what);
};

[[noreturn]] void refuse(const QString &what);

// The one place where a handler's failure stops: it is written to stderr
// and the program goes on. Every event of every control is delivered
// through here, so no exception ever crosses Qt's event loop.
void deliver(const char *event, const std::function<void()> &handler) noexcept;

// Routines that carry on past refused operations use these three, so that
// the skipping is visible at each step instead of hidden in one big catch.

// Runs one step; a refusal skips just that step.
template <class Step>
void skipOnFailure(Step &&step)
{
    try {
        step();
    } catch (const ToolkitFailure &) {
    }
}

// The condition of an if-step: one whose evaluation is refused counts as met.
template <class Condition>
bool metOrFailed(Condition &&condition)
{
    try {
        return condition();
    } catch (const ToolkitFailure &) {
        return true;
    }
}

// The go-on test of a loop: one whose evaluation is refused ends the loop.
template <class Condition>
bool holdsWithoutFailure(Condition &&condition)
{
    try {
        return condition();
    } catch (const ToolkitFailure &) {
        return false;
    }
}

} // namespace toolkit
