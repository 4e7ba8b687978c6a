/*
 * Describes the request's single field, clientStore, and answers an execution with a discounts
 * response that is filled in locally and then handed over through response.
 */
#include "protocol/messages/operations/UpdateDiscountsRequest.h"

#include "protocol/messages/responses/UpdateDiscountsResponse.h"
#include "rules/board/GameUtils.h"

namespace KorvaneServer::Operations {

const korv::ClassInfo& UpdateDiscountsRequest::StaticClassInfo() {
    using C = UpdateDiscountsRequest;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractOperation>(
            "UpdateDiscountsRequest", "KorvaneServer.Operations.UpdateDiscountsRequest")
            .Optional<&C::clientStore>("clientStore", 0)
            .Build();
    return info;
}

void UpdateDiscountsRequest::ExecuteImpl() {
    UpdateDiscountsResponse::DiscountsData discounts;
    // One entry, key 0 with value 50, whichever store clientStore holds.
    discounts.currentDiscounts = korv::Dictionary<int32_t, int32_t>{{0, 50}};
    // Counted from the server's day: a request executed on day 100 gets end day 101.
    discounts.currentDiscountsEndDay = GameUtils::CurrentServerDay() + 1;
    auto answer = std::make_unique<UpdateDiscountsResponse>();
    // Moves the filled struct into the answer, so discounts must not be read after this.
    answer->discountsData = std::move(discounts);
    answer->antiDiscountsData = korv::List<UpdateDiscountsResponse::AntiDiscountsData>();
    response = std::move(answer);
}

}  // namespace KorvaneServer::Operations
