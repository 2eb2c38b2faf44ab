#pragma once

#include "toolkit/failure.h"

#include <QObject>

#include <type_traits>
#include <utility>

namespace toolkit {

// Connects a control's event to a window's handler, delivered through the
// event boundary under the name "Control.Event". A handler that takes no
// arguments ignores the signal's; one that takes them gets them all.
template <class Sender, class SignalOwner, class... SignalArgs, class Receiver, class... HandlerArgs>
void on(Sender *sender, void (SignalOwner::*signal)(SignalArgs...), Receiver *receiver, const char *event,
        void (Receiver::*handler)(HandlerArgs...))
{
    static_assert(sizeof...(HandlerArgs) == 0 || sizeof...(HandlerArgs) == sizeof...(SignalArgs));
    QObject::connect(sender, signal, receiver, [receiver, event, handler](SignalArgs... args) {
        deliver(event, [&] {
            if constexpr (sizeof...(HandlerArgs) == 0) {
                ((void)args, ...);
                (receiver->*handler)();
            } else
                (receiver->*handler)(args...);
        });
    });
}

// The same for a handler that is a lambda or other callable, as a menu's
// item bound to one family or one specimen needs: the connection lasts as
// long as the context, and the callable gets the signal's arguments if it
// takes them.
template <class Sender, class SignalOwner, class... SignalArgs, class Handler>
requires(!std::is_member_function_pointer_v<Handler>) void on(Sender *sender,
                                                              void (SignalOwner::*signal)(SignalArgs...),
                                                              const QObject *context, const char *event,
                                                              Handler handler)
{
    static_assert(std::is_invocable_v<const Handler &> || std::is_invocable_v<const Handler &, SignalArgs...>);
    QObject::connect(sender, signal, context, [event, handler = std::move(handler)](SignalArgs... args) {
        deliver(event, [&] {
            if constexpr (std::is_invocable_v<const Handler &, SignalArgs...>)
                handler(args...);
            else {
                ((void)args, ...);
                handler();
            }
        });
    });
}

} // namespace toolkit
