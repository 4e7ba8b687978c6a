/*
 * Gives the serializer a table with a single entry, deckId under number 0, made on the first call
 * and kept for the rest of the program.
 */
#include "protocol/messages/responses/SelectCurrentDeckResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& SelectCurrentDeckResponse::StaticClassInfo() {
    using C = SelectCurrentDeckResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "SelectCurrentDeckResponse", "KorvaneServer.Operations.SelectCurrentDeckResponse")
            .Field<&C::deckId>("deckId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
