/*
 * Builds a filled card-use event and describes its members to the serializer. The constructor
 * takes a share in the use record, and the table marks that record optional because it can still
 * be absent when the event is made.
 */
#include "protocol/messages/events/CardUsedEvent.h"

#include <utility>

#include "data/serialization/SharedObjectCodec.h"
#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Events {

// The arguments do not follow the member order: equipSlotIndex comes ninth here but is the fifth
// member, so check the position when passing these many integers. The action is narrowed to one
// byte, which keeps values 0 to 255; 258 would be stored as 2.
CardUsedEvent::CardUsedEvent(int32_t unitId, int32_t cardId, int32_t targetI, int32_t targetJ,
                             std::shared_ptr<Utils::UseCardProcessor> useCardProcessor, int32_t action,
                             int32_t cardIndex, int32_t qtePercent, int32_t equipSlotIndex, bool isInterruptor,
                             bool isIterruptable)
    : AbstractGameEvent(EventId::CardUsed),
      unitId(unitId),
      cardId(cardId),
      targetI(targetI),
      targetJ(targetJ),
      equipSlotIndex(equipSlotIndex),
      useCardProcessor(std::move(useCardProcessor)),
      action(static_cast<uint8_t>(action)),
      cardIndex(cardIndex),
      qtePercent(qtePercent),
      isInterruptor(isInterruptor),
      isIterruptable(isIterruptable) {}

const korv::ClassInfo& CardUsedEvent::StaticClassInfo() {
    using E = CardUsedEvent;
    // constinit has the holder initialised statically, before this function first runs; the table
    // itself comes from the function given to Get.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<E, AbstractGameEvent>("CardUsedEvent", "KorvaneServer.Events.CardUsedEvent")
            .Field<&E::unitId>("unitId", 0)
            .Field<&E::cardId>("cardId", 1)
            .Field<&E::targetI>("targetI", 2)
            .Field<&E::targetJ>("targetJ", 3)
            .Field<&E::equipSlotIndex>("equipSlotIndex", 4)
            .Optional<&E::useCardProcessor>("useCardProcessor", 5)
            .Field<&E::action>("action", 6)
            .Field<&E::cardIndex>("cardIndex", 7)
            .Optional<&E::qtePercent>("qtePercent", 8)
            .Optional<&E::isInterruptor>("isInterruptor", 9)
            .Optional<&E::isIterruptable>("isIterruptable", 10)
            .Build();
    });
}

}  // namespace KorvaneServer::Events
