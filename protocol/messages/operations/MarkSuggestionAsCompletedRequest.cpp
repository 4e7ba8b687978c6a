/*
 * Registers the string id of the completed offer as the only own field, at index 0; no local
 * execution is defined for this class.
 */
#include "protocol/messages/operations/MarkSuggestionAsCompletedRequest.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& MarkSuggestionAsCompletedRequest::StaticClassInfo() {
    using C = MarkSuggestionAsCompletedRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "MarkSuggestionAsCompletedRequest", "KorvaneServer.Operations.MarkSuggestionAsCompletedRequest")
            .Field<&C::strId>("strId", 0)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
