#include "protocol/messages/events/UnitChangedDirectionEvent.h"

namespace KorvaneServer::Events {

const korv::ClassInfo& UnitChangedDirectionEvent::StaticClassInfo() {
    using E = UnitChangedDirectionEvent;
    static const korv::ClassInfo info =
        korv::ClassBuilder<E, AbstractGameEvent>("UnitChangedDirectionEvent",
                                                 "KorvaneServer.Events.UnitChangedDirectionEvent")
            .Field<&E::direction>("direction", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Events
