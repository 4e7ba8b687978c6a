#pragma once
// The currency-conversion service's request and answer, for the revenue
// reports: the address of one pair's rate, and the rate read from the answer.

#include <optional>
#include <string>
#include <string_view>

namespace korv::analytics {

struct ConversionRate {
    std::optional<float> rate;
    // Why there is no rate.
    std::string error;
};

// The answer is a JSON object whose values are read as texts (a number stands
// for its own text). The pair's value, trimmed, must be a number in JSON's
// notation, "." marking the decimals whatever the device's format; any other
// answer gives an error naming what is wrong. The rate may be 0 or negative:
// the caller decides what such a rate is worth.
ConversionRate ReadConversionRate(std::string_view body, const std::string& pair);

// address + "/api/v7/convert?q=" + pair + "&compact=ultra&apiKey=" + key, with
// the pair and the key percent-encoded (letters, digits and "-._~" stay) and a
// final "/" of the address dropped.
std::string ConversionRequestUrl(std::string address, const std::string& pair, const std::string& key);

}  // namespace korv::analytics
