/*
 * Builds the class table for the armor deck ids answer. Its one member is a vector held by value,
 * so having no decks is an empty vector.
 */
#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetArmorDeckIdsResponse::StaticClassInfo() {
    using C = GetArmorDeckIdsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "GetArmorDeckIdsResponse", "KorvaneServer.Operations.GetArmorDeckIdsResponse")
            .Field<&C::deckIds>("deckIds", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
