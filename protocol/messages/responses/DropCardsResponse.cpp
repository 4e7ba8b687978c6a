#include "protocol/messages/responses/DropCardsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& DropCardsResponse::StaticClassInfo() {
    using R = DropCardsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<R, AbstractResponse>("DropCardsResponse", "KorvaneServer.Operations.DropCardsResponse")
            .Field<&R::unitId>("unitId", 0)
            .Field<&R::cardsDrawed>("cardsDrawed", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
