/*
 * Builds the request for one currency pair's rate and reads the rate from the reply. Reading goes
 * in stages: parse the JSON, find the pair, take its value as text, trim it, check its notation,
 * then convert it. The first stage that fails ends the reading with an error text, so bad input
 * gives a result without a rate and not an exception.
 */
#include "services/analytics/CurrencyConversion.h"

#include <charconv>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/HttpGet.h"
#include "core/JsonText.h"

namespace korv::analytics {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view t) {
    size_t i = 0;
    auto digits = [&] {
        const size_t start = i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        return i > start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading 0 must stand alone: for "01" the index stops at 1, and the final length test
    // rejects the text.
    if (i < t.size() && t[i] == '0') ++i;
    else if (!digits()) return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == t.size();
}

ConversionRate Failure(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

ConversionRate ReadConversionRate(std::string_view body, const std::string& pair) {
    nlohmann::json answer;
    try {
        answer = ParseJsonText(body, "the answer");
    } catch (const std::exception& e) {
        return Failure(e.what());
    }
    if (!answer.is_object()) return Failure("the answer is not a JSON object");
    const auto found = answer.find(pair);
    if (found == answer.end()) return Failure("the answer has no rate for " + pair);
    std::string text;
    if (found->is_string()) text = found->get<std::string>();
    else if (found->is_number()) text = found->dump();
    else return Failure("the rate for " + pair + " is not a text");
    // The trimmed view points into text, which must therefore outlive it.
    const std::string_view number = Trim(text);
    if (number.empty()) return Failure("the rate for " + pair + " is empty");
    float rate = 0;
    // The grammar is checked first because from_chars alone would also take words such as "inf"
    // and "nan".
    if (!IsJsonNumber(number)) return Failure("the rate for " + pair + " is not a number: " + text);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), rate);
    // A well-formed number can still be too large for a float: "1e50" passes the grammar and fails
    // here.
    if (ec != std::errc() || end != number.data() + number.size())
        return Failure("the rate for " + pair + " is out of range: " + text);
    return {rate, {}};
}

std::string ConversionRequestUrl(std::string address, const std::string& pair, const std::string& key) {
    // The address is a copy, so dropping its slash doesn't touch the caller's string.
    if (!address.empty() && address.back() == '/') address.pop_back();
    return address + "/api/v7/convert?q=" + HttpClient::EscapeQueryValue(pair) +
           "&compact=ultra&apiKey=" + HttpClient::EscapeQueryValue(key);
}

}  // namespace korv::analytics
