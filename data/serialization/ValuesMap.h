#pragma once
// One row record in memory: column name -> typed value, in record order.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"

namespace korv {

// The six kinds of a row record's values; the index is the record's type byte.
using RowValue = std::variant<int32_t, std::string, bool, std::vector<int32_t>, float, DateTime>;

}  // namespace korv

using ValuesMap = korv::Dictionary<std::string, korv::RowValue>;
