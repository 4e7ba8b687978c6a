/*
 * Plays the part of a purchase store from a JSON config: whether it starts, which products it has
 * and how each purchase attempt ends. ReadConfig checks the text and builds a Config for the
 * constructor. Initialize and InitiatePurchase only queue answers; TakeAnswers hands them over
 * and, for completed purchases, first appends a line to the transactions file, whose text becomes
 * the receipt. Transaction numbers continue from the highest one found in that file.
 */
#include "engine/platform/LocalStore.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/AppendFile.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "core/Files.h"
#include "core/JsonLines.h"
#include "core/JsonText.h"
#include "core/Log.h"

namespace korv::engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& what) {
    throw InvalidDataException(where + ": " + field + ": " + what);
}

// A missing key gives the fallback, but a key that holds null or another type is an error. The
// field prefix completes the message: "products[0]" and "priceText" give "products[0].priceText",
// while an empty prefix leaves the key alone.
std::string Text(const json& object, const char* key, const std::string& where, const std::string& field,
                 const std::string& fallback = {}) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) Fail(where, field.empty() ? std::string(key) : field + "." + key, "not a text");
    return it->get<std::string>();
}

LocalStore::Outcome OutcomeOf(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_string()) Fail(where, field, "not a text");
    const std::string text = value.get<std::string>();
    LocalStore::Outcome outcome;
    // A default Outcome stands for a completed purchase; ProductOfJson relies on the same default
    // when no outcomes are listed.
    if (text == "complete") return outcome;
    outcome.complete = false;
    if (text == "cancel") {
        outcome.failure = PurchaseFailureReason::UserCancelled;
        return outcome;
    }
    if (text.rfind("fail:", 0) == 0 && PurchaseFailureReasonOfName(text.substr(5), outcome.failure)) return outcome;
    Fail(where, field, "\"" + text + "\" is not \"complete\", \"cancel\" or \"fail:\" and a purchase failure's name");
}

LocalStore::ProductConfig ProductOfJson(const json& value, const std::string& where, const std::string& field) {
    if (!value.is_object()) Fail(where, field, "not an object");
    LocalStore::ProductConfig product;
    auto id = value.find("id");
    if (id == value.end() || !id->is_string() || id->get<std::string>().empty())
        Fail(where, field + ".id", "missing or not a text");
    product.id = id->get<std::string>();
    product.priceText = Text(value, "priceText", where, field);
    if (auto price = value.find("price"); price != value.end()) {
        if (!price->is_number() || !std::isfinite(price->get<double>()) || price->get<double>() < 0)
            Fail(where, field + ".price", "not a number of 0 or more");
        product.price = price->get<double>();
    }
    product.isoCurrencyCode = Text(value, "isoCurrencyCode", where, field);
    if (auto available = value.find("available"); available != value.end()) {
        if (!available->is_boolean()) Fail(where, field + ".available", "not true or false");
        product.available = available->get<bool>();
    }
    if (auto outcomes = value.find("outcomes"); outcomes != value.end()) {
        // An empty list is refused because InitiatePurchase uses size() - 1 as an index limit,
        // which would wrap around at size 0.
        if (!outcomes->is_array() || outcomes->empty()) Fail(where, field + ".outcomes", "not a list of outcomes");
        for (size_t i = 0; i < outcomes->size(); ++i)
            product.outcomes.push_back(OutcomeOf((*outcomes)[i], where, field + ".outcomes[" + std::to_string(i) + "]"));
    } else {
        product.outcomes.push_back({});
    }
    return product;
}

// A tick is 100 ns, 10000 to the millisecond: 25000 ticks after the epoch give 2, the rest is
// dropped.
int64_t UnixMillisNow() { return (Clock::Device().UtcNowTicks() - DateTime::UNIX_EPOCH_TICKS) / 10000; }

// N of "local-N", or -1 for another transaction.
int64_t LocalNumber(const std::string& transaction) {
    // After the 6 characters of "local-" there must be 1 to 18 more; 18 digits fit in an int64_t
    // with room to count on from the result.
    if (transaction.rfind("local-", 0) != 0 || transaction.size() == 6 || transaction.size() > 24) return -1;
    int64_t number = -1;
    const char* first = transaction.data() + 6;
    const char* last = transaction.data() + transaction.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The number must reach the end of the text: "local-12" gives 12, "local-12a" stops early and
    // gives -1, and "local--3" is parsed as -3 and refused.
    return error == std::errc() && end == last && number >= 0 ? number : -1;
}

}  // namespace

LocalStore::Config LocalStore::ReadConfig(std::string_view text, const std::string& where) {
    const json root = ParseJsonText(text, where);
    if (!root.is_object()) Fail(where, "the file", "not a JSON object");
    Config config;
    const std::string initialize = Text(root, "initialize", where, "", "ready");
    if (initialize != "ready") {
        config.ready = false;
        if (!InitializationFailureReasonOfName(initialize, config.initializationFailure))
            Fail(where, "initialize", "\"" + initialize + "\" is not \"ready\" or an initialisation failure's name");
    }
    auto products = root.find("products");
    if (products != root.end()) {
        if (!products->is_array()) Fail(where, "products", "not a list");
        for (size_t i = 0; i < products->size(); ++i) {
            const std::string field = "products[" + std::to_string(i) + "]";
            ProductConfig product = ProductOfJson((*products)[i], where, field);
            // InitiatePurchase walks the whole list without stopping at a match, so a second entry
            // with the same id would use up its own outcome as well and overwrite the answer.
            for (const ProductConfig& before : config.products)
                if (before.id == product.id) Fail(where, field + ".id", "\"" + product.id + "\" is listed twice");
            config.products.push_back(std::move(product));
        }
    }
    return config;
}

LocalStore::Config LocalStore::ReadConfigFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing config is an error, unlike a missing transactions file, which ReadTransactionsFile
    // takes as an empty list.
    if (!in) throw InvalidDataException(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw InvalidDataException(path + ": cannot be read");
    return ReadConfig(text.str(), path);
}

std::vector<LocalStore::Transaction> LocalStore::ReadTransactions(std::string_view text, const std::string& where) {
    std::vector<Transaction> transactions;
    ReadJsonLines(text, where, "a store transaction", [&](json object, const std::string& at) {
        auto transaction = object.find("transaction");
        auto product = object.find("product");
        auto priceText = object.find("priceText");
        auto time = object.find("time");
        // The transaction and product are required; priceText and time may be absent but not of
        // another type. A record that breaks this is dropped with a warning instead of failing the
        // read.
        if (transaction == object.end() || !transaction->is_string() || product == object.end() ||
            !product->is_string() || (priceText != object.end() && !priceText->is_string()) ||
            (time != object.end() && !time->is_number_integer())) {
            Log::Warning(at + ": not a store transaction, skipped");
            return;
        }
        Transaction record;
        record.transaction = transaction->get<std::string>();
        record.product = product->get<std::string>();
        if (priceText != object.end()) record.priceText = priceText->get<std::string>();
        if (time != object.end()) record.time = time->get<int64_t>();
        transactions.push_back(std::move(record));
    });
    return transactions;
}

std::vector<LocalStore::Transaction> LocalStore::ReadTransactionsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ReadTransactions(text.str(), path);
}

std::string LocalStore::TransactionsPath() { return Files::PersistentFile(TRANSACTIONS_FILE_NAME); }

// purchasesMade_ is sized from config_, not from the parameter, which has been moved from; config_
// must therefore stay declared ahead of it in the class.
LocalStore::LocalStore(Config config) : config_(std::move(config)), purchasesMade_(config_.products.size(), 0) {}

Product LocalStore::ProductOf(const ProductConfig& config) const {
    Product product;
    product.id = config.id;
    product.availableToPurchase = config.available;
    product.metadata = {config.priceText, config.price, config.isoCurrencyCode};
    return product;
}

void LocalStore::Initialize(const std::vector<std::string>& productIds) {
    StoreAnswer answer;
    if (!config_.ready) {
        answer.kind = StoreAnswer::Kind::InitializeFailed;
        answer.initializationFailure = config_.initializationFailure;
    } else {
        answer.kind = StoreAnswer::Kind::Ready;
        // Products are answered in the order asked for. An id the config lacks is left out without
        // an error, and an unavailable product is included with availableToPurchase false.
        for (const std::string& id : productIds)
            for (const ProductConfig& product : config_.products)
                if (product.id == id) answer.products.push_back(ProductOf(product));
    }
    answers_.push_back(std::move(answer));
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    StoreAnswer answer;
    // Starts out as the answer for an unknown or unavailable product, which carries just the id; a
    // match below overwrites it.
    answer.kind = StoreAnswer::Kind::PurchaseFailed;
    answer.product.id = productId;
    answer.purchaseFailure = PurchaseFailureReason::ProductUnavailable;
    for (size_t i = 0; i < config_.products.size(); ++i) {
        const ProductConfig& product = config_.products[i];
        if (product.id != productId || !product.available) continue;
        // The last outcome repeats: with "cancel" then "complete", attempt 1 takes index 0 and is
        // cancelled, attempt 2 takes index 1, and attempt 3 takes min(2, 1) = 1 and completes too.
        const Outcome outcome = product.outcomes[std::min(purchasesMade_[i], product.outcomes.size() - 1)];
        ++purchasesMade_[i];
        answer.product = ProductOf(product);
        if (outcome.complete) {
            answer.kind = StoreAnswer::Kind::Purchased;
        } else {
            answer.purchaseFailure = outcome.failure;
        }
    }
    answers_.push_back(std::move(answer));
}

std::string LocalStore::AppendTransaction(const Product& product) {
    const std::string path = TransactionsPath();
    // Negative means the file has not been looked at yet; it is read once per store. Other ids
    // count as -1 and leave the maximum alone: "local-3" and "abc" make the next one "local-4".
    if (lastTransaction_ < 0) {
        lastTransaction_ = 0;
        for (const Transaction& t : ReadTransactionsFile(path))
            lastTransaction_ = std::max(lastTransaction_, LocalNumber(t.transaction));
    }
    const std::string transaction = "local-" + std::to_string(++lastTransaction_);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["transaction"] = transaction;
    line["product"] = product.id;
    line["priceText"] = product.metadata.localizedPriceString;
    line["time"] = UnixMillisNow();
    // Without an indent the record stays on one line, as reading line by line needs, and invalid
    // UTF-8 is replaced where dump would otherwise throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // A last line cut by a crash is ended first, so that this one stays whole.
    std::string lines = text + "\n";
    // For a missing file file_size sets ec and returns a huge value, so the size test alone would
    // not do.
    if (fs::file_size(path, ec) > 0 && !ec) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(-1, std::ios::end);
        if (in.get() != '\n') lines.insert(0, "\n");
    }
    if (const auto error = AppendToFile(path, lines)) Log::Warning("local store: " + *error);
    return text;
}

std::vector<StoreAnswer> LocalStore::TakeAnswers() {
    std::vector<StoreAnswer> answers = std::move(answers_);
    answers_.clear();
    for (StoreAnswer& answer : answers)
        if (answer.kind == StoreAnswer::Kind::Purchased) {
            // The append comes first because it advances lastTransaction_, from which the ID is
            // then built. Purchases are recorded here and not in InitiatePurchase, so an answer
            // not yet taken has no line in the file.
            answer.product.receipt = AppendTransaction(answer.product);
            answer.product.transactionID = "local-" + std::to_string(lastTransaction_);
        }
    return answers;
}

}  // namespace korv::engine
