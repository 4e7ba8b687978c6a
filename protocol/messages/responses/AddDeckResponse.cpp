/*
 * Describes AddDeckResponse for serialization, registering the deck's id, armour type and name as
 * fields 0 to 2.
 */
#include "protocol/messages/responses/AddDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& AddDeckResponse::StaticClassInfo() {
    using C = AddDeckResponse;
    // Built once and shared, so callers get a const reference they must not modify.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>("AddDeckResponse", "KorvaneServer.Operations.AddDeckResponse")
            .Field<&C::deckId>("deckId", 0)
            .Field<&C::armorType>("armorType", 1)
            .Field<&C::deckName>("deckName", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
