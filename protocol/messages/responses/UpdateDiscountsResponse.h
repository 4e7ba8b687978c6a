#pragma once
// The shop's discounts and raised prices.

#include <cstdint>
#include <optional>
#include <string>

#include "core/Dictionary.h"
#include "protocol/messages/AbstractResponse.h"

namespace KorvaneServer::Operations {

class UpdateDiscountsResponse : public AbstractResponse {
    KORV_SERIALIZABLE(UpdateDiscountsResponse)

public:
    // Discount percents by shop item, until a server day (days since 0001-01-01 UTC).
    class DiscountsData : public korv::Serializable {
        KORV_SERIALIZABLE(DiscountsData)

    public:
        std::optional<korv::Dictionary<int32_t, int32_t>> currentDiscounts;
        int32_t currentDiscountsEndDay = 0;
        std::optional<std::string> titleTextId;
        std::optional<std::string> contentTextId;
        std::optional<std::string> imageUrl;
    };
    // One item of a raised-price offer.
    class ShopItemDiscountData : public korv::Serializable {
        KORV_SERIALIZABLE(ShopItemDiscountData)

    public:
        int32_t originalValue = 0;
        int32_t percent = 0;
    };
    // Raised prices by shop item, until a server day.
    class AntiDiscountsData : public korv::Serializable {
        KORV_SERIALIZABLE(AntiDiscountsData)

    public:
        std::optional<korv::Dictionary<int32_t, ShopItemDiscountData>> currentDiscounts;
        int32_t currentDiscountsEndDay = 0;
        std::optional<std::string> titleTextId;
        std::optional<std::string> contentTextId;
        std::optional<std::string> imageUrl;
    };

    std::optional<DiscountsData> discountsData;
    std::optional<korv::List<AntiDiscountsData>> antiDiscountsData;

    UpdateDiscountsResponse() : AbstractResponse(OperationCodes::UpdateDiscounts) {}
};

}  // namespace KorvaneServer::Operations
