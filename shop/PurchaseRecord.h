#pragma once
// The store purchase kept under the preference "pending_purchase" until the
// server has credited it: one JSON object,
//
//   {"productId":"com.korvane.credits_small","transactionId":"local-3","receipt":"..."}
//
// The empty text stands for none.

#include <optional>
#include <string>
#include <string_view>

#include "shell/PurchaseFlow.h"

namespace korv::shop {

std::string PurchaseRecordText(const ICreditsUtil::PurchaseData& purchase);
// The record of a text; nullopt for the empty text; InvalidDataException naming
// where and the field for anything else that is no record.
std::optional<ICreditsUtil::PurchaseData> ReadPurchaseRecord(std::string_view text, const std::string& where);

}  // namespace korv::shop
