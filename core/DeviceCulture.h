#pragma once
// The device culture's number marks, for the few texts that follow the
// regional settings instead of the fixed "." of the game's number rules.

#include <optional>
#include <string>
#include <utility>

namespace korv {

class DeviceCulture {
public:
    // The decimal mark: the setting when one is made, else the mark of the
    // environment's numeric locale (LC_ALL, LC_NUMERIC, LANG), "." when it has none.
    static std::string DecimalMark();
    // Fixes the decimal mark (nullopt: back to the environment's).
    static void SetDecimalMark(std::optional<std::string> mark) { decimalMark_ = std::move(mark); }

private:
    static inline std::optional<std::string> decimalMark_;
};

}  // namespace korv
