/*
 * Builds the class table for the discard answer through a MadeOnce holder instead of a plain local
 * static.
 */
#include "protocol/messages/responses/DropCardsResponse.h"

#include "rules/cards/OutOfLineBuild.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DropCardsResponse::StaticClassInfo() {
    using R = DropCardsResponse;
    // constinit makes the compiler reject a holder that needs run-time initialisation; the
    // ClassInfo itself comes from the lambda handed to Get.
    static constinit MadeOnce<korv::ClassInfo> table;
    return table.Get([] {
        return korv::ClassBuilder<R, AbstractResponse>("DropCardsResponse", "KorvaneServer.Operations.DropCardsResponse")
            .Field<&R::unitId>("unitId", 0)
            .Field<&R::cardsDrawed>("cardsDrawed", 1)
            .Build();
    });
}

}  // namespace KorvaneServer::Operations
