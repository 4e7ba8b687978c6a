/*
 * Registers the armour number as the request's field and answers locally with a default-built
 * response.
 */
#include "protocol/messages/operations/GetArmorDeckIdsRequest.h"

#include "protocol/messages/responses/GetArmorDeckIdsResponse.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& GetArmorDeckIdsRequest::StaticClassInfo() {
    using C = GetArmorDeckIdsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "GetArmorDeckIdsRequest", "KorvaneServer.Operations.GetArmorDeckIdsRequest")
            .Field<&C::armorType>("armorType", 0)
            .Build();
    return info;
}

void GetArmorDeckIdsRequest::ExecuteImpl() {
    // armorType is not read, so armour 0 and armour 3 take the same path here.
    response = std::make_unique<GetArmorDeckIdsResponse>();
}

}  // namespace KorvaneServer::Operations
