#pragma once

#include "toolkit/failure.h"

#include <QObject>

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

} // namespace toolkit
