/*
 * Builds the type description of the shown-offer report, which identifies the offer by its string
 * id, registered as field 0.
 */
#include "protocol/messages/operations/ShowSuggestionRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& ShowSuggestionRequest::StaticClassInfo() {
    using C = ShowSuggestionRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "ShowSuggestionRequest", "KorvaneServer.Operations.ShowSuggestionRequest")
            .Field<&C::strId>("strId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
