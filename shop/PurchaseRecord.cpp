/*
 * Turns a purchase into one line of JSON and back, so that it can be kept as text between runs.
 * Both functions use the same three keys, and a key renamed in one must be renamed in the other.
 */
#include "shop/PurchaseRecord.h"

#include <nlohmann/json.hpp>

#include "core/Exceptions.h"
#include "core/JsonText.h"

namespace korv::shop {

std::string PurchaseRecordText(const ICreditsUtil::PurchaseData& purchase) {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["productId"] = purchase.productId;
    record["transactionId"] = purchase.transactionId;
    record["receipt"] = purchase.receipt;
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw here.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<ICreditsUtil::PurchaseData> ReadPurchaseRecord(std::string_view text, const std::string& where) {
    if (text.empty()) return std::nullopt;
    const nlohmann::json record = ParseJsonText(text, where);
    if (!record.is_object()) throw InvalidDataException(where + ": not a purchase record");
    auto field = [&](const char* key) {
        auto it = record.find(key);
        if (it == record.end() || !it->is_string()) throw InvalidDataException(where + ": " + key + ": missing or not a text");
        return it->get<std::string>();
    };
    // The fields are filled by position and are all strings, so a swapped order would compile
    // unnoticed. They are read left to right, and the first bad one is named in the exception.
    return ICreditsUtil::PurchaseData{field("productId"), field("transactionId"), field("receipt")};
}

}  // namespace korv::shop
