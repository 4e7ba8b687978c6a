/*
 * Describes the discounts answer and its three nested data classes to the serializer. Each class
 * has its own table, built on the first call of its StaticClassInfo and reused later. The answer
 * holds at most one discounts block but a whole list of raised-price blocks.
 */
#include "protocol/messages/responses/UpdateDiscountsResponse.h"

namespace KorvaneServer::Operations {

// The nested classes name no base class and pass the Own marker, while the answer itself builds on
// AbstractResponse.
const korv::ClassInfo& UpdateDiscountsResponse::DiscountsData::StaticClassInfo() {
    using N = UpdateDiscountsResponse::DiscountsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("DiscountsData", "KorvaneServer.Operations.UpdateDiscountsResponse.DiscountsData",
                              korv::SendableMarker::Own)
            .Optional<&N::currentDiscounts>("currentDiscounts", 0)
            .Optional<&N::currentDiscountsEndDay>("currentDiscountsEndDay", 1)
            .Optional<&N::titleTextId>("titleTextId", 2)
            .Optional<&N::contentTextId>("contentTextId", 3)
            .Optional<&N::imageUrl>("imageUrl", 4)
            .Build();
    return info;
}

// This is the value type of the raised-price dictionary, one entry for each item id.
const korv::ClassInfo& UpdateDiscountsResponse::ShopItemDiscountData::StaticClassInfo() {
    using N = UpdateDiscountsResponse::ShopItemDiscountData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("ShopItemDiscountData",
                              "KorvaneServer.Operations.UpdateDiscountsResponse.ShopItemDiscountData",
                              korv::SendableMarker::Own)
            .Optional<&N::originalValue>("originalValue", 0)
            .Optional<&N::percent>("percent", 1)
            .Build();
    return info;
}

// Names and numbers 0 to 4 match those of DiscountsData, but currentDiscounts maps to
// ShopItemDiscountData here and to a plain int32_t there, so the two tables are not
// interchangeable.
const korv::ClassInfo& UpdateDiscountsResponse::AntiDiscountsData::StaticClassInfo() {
    using N = UpdateDiscountsResponse::AntiDiscountsData;
    static const korv::ClassInfo info =
        korv::ClassBuilder<N>("AntiDiscountsData", "KorvaneServer.Operations.UpdateDiscountsResponse.AntiDiscountsData",
                              korv::SendableMarker::Own)
            .Optional<&N::currentDiscounts>("currentDiscounts", 0)
            .Optional<&N::currentDiscountsEndDay>("currentDiscountsEndDay", 1)
            .Optional<&N::titleTextId>("titleTextId", 2)
            .Optional<&N::contentTextId>("contentTextId", 3)
            .Optional<&N::imageUrl>("imageUrl", 4)
            .Build();
    return info;
}

// Either block can be unset independently of the other.
const korv::ClassInfo& UpdateDiscountsResponse::StaticClassInfo() {
    using C = UpdateDiscountsResponse;
    static const korv::ClassInfo info =
        korv::ClassBuilder<C, AbstractResponse>(
            "UpdateDiscountsResponse", "KorvaneServer.Operations.UpdateDiscountsResponse")
            .Optional<&C::discountsData>("discountsData", 0)
            .Optional<&C::antiDiscountsData>("antiDiscountsData", 1)
            .Build();
    return info;
}

}  // namespace KorvaneServer::Operations
