/*
 * Keeps one replaceable pointer to the local battle's hooks; Set returns the previous one so a
 * caller can restore it.
 */
#include "protocol/messages/LocalBattle.h"

#include "core/Exceptions.h"

namespace KorvaneServer {

ILocalBattle& LocalBattle::Get() {
    if (!_hooks) throw korv::InvalidOperationException("No local battle session is installed");
    return *_hooks;
}

ILocalBattle* LocalBattle::Set(ILocalBattle* hooks) {
    ILocalBattle* previous = _hooks;
    _hooks = hooks;
    return previous;
}

}  // namespace KorvaneServer
