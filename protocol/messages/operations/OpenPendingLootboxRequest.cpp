/*
 * Registers lootboxId for serialization and answers the request locally with a default-constructed
 * response.
 */
#include "protocol/messages/operations/OpenPendingLootboxRequest.h"

#include "protocol/messages/responses/OpenPendingLootboxResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& OpenPendingLootboxRequest::StaticClassInfo() {
    using C = OpenPendingLootboxRequest;
    // isSuccess has no entry here, which keeps it out of the serialized message.
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "OpenPendingLootboxRequest", "KorvaneServer.Operations.OpenPendingLootboxRequest")
            .Field<&C::lootboxId>("lootboxId", 0)
            .Build();
    return info;
}

void OpenPendingLootboxRequest::ExecuteImpl() {
    // lootboxId plays no part in this answer.
    response = std::make_unique<OpenPendingLootboxResponse>();
}

}  // namespace KorvaneServer::Operations
