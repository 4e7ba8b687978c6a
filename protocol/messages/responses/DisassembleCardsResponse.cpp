/*
 * Builds the class table for the disassemble answer, with three members numbered 0 to 2.
 */
#include "protocol/messages/responses/DisassembleCardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DisassembleCardsResponse::StaticClassInfo() {
    using C = DisassembleCardsResponse;
    // These names start with a capital, unlike cardId in CraftCardResponse; they are plain
    // strings, which the compiler does not check against the members.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "DisassembleCardsResponse", "KorvaneServer.Operations.DisassembleCardsResponse")
            .Field<&C::CardId>("CardId", 0)
            .Field<&C::Amount>("Amount", 1)
            .Field<&C::RewardedCash>("RewardedCash", 2)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
