/*
 * Builds protocol values from raw bytes and flattens values into byte strings for exact
 * comparison. Reading moves a single cursor through the input, so the order of the reads decides
 * the result, and nested arrays and tables recurse with a growing depth. Fingerprinting walks a
 * finished value the same way, writing its kind, then any sizes, then the content.
 */
#include "fuzz/FuzzValues.h"

#include <cstring>
#include <type_traits>
#include <vector>

namespace korv::fuzz {

namespace {

constexpr int kMaxDepth = 32;
// Both counts rest on the numbering of Value::Kind: the simple kinds must come first and end with
// String, and Dictionary must stay last. A kind added after Dictionary would never be generated.
constexpr int kKinds = static_cast<int>(Value::Kind::Dictionary) + 1;
constexpr int kSimpleKinds = static_cast<int>(Value::Kind::String) + 1;

template <class T>
void AppendBits(std::string& out, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}

void AppendFingerprint(std::string& out, const Value& value);

template <class T>
void AppendElement(std::string& out, const T& v) {
    // A nested Value has to be walked, since its raw bytes could hold pointers that differ between
    // equal values.
    if constexpr (std::is_same_v<T, Value>) AppendFingerprint(out, v);
    else AppendBits(out, v);
}

void AppendFingerprint(std::string& out, const Value& value) {
    // The kind comes first so that an empty int array and an empty float array, both with count 0,
    // still differ.
    out += static_cast<char>(value.GetKind());
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
            } else if constexpr (std::is_arithmetic_v<T>) {
                AppendBits(out, v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                // The length marks where the text ends, as a string may contain bytes that look
                // like the start of the next item.
                AppendBits(out, v.size());
                out += v;
            } else if constexpr (std::is_same_v<T, Box<DataTable>>) {
                AppendBits(out, v->Count());
                for (const auto& [key, item] : *v) {
                    out += static_cast<char>(key);
                    AppendFingerprint(out, item);
                }
            } else if constexpr (std::is_same_v<T, Box<ValueDictionary>>) {
                AppendBits(out, v->entries.size());
                // Entries go out in stored order, so the same pairs in another order give another
                // fingerprint.
                for (const auto& [key, item] : v->entries) {
                    AppendFingerprint(out, key);
                    AppendFingerprint(out, item);
                }
            } else {
                AppendBits(out, v.size());
                // vector<bool> may hand out a proxy instead of a bool; the cast makes AppendBits
                // see the element type itself.
                for (const auto& item : v) AppendElement(out, static_cast<typename T::value_type>(item));
            }
        },
        value.GetStorage());
}

}  // namespace

template <class T>
T ValueInput::Scalar() {
    uint8_t bytes[sizeof(T)];
    // Bytes past the end read as zero, so an int16_t with only FF left becomes 255 on a
    // little-endian machine.
    for (uint8_t& b : bytes) b = Byte();
    T v;
    std::memcpy(&v, bytes, sizeof(T));
    return v;
}

template <>
bool ValueInput::Scalar<bool>() {
    // Copying a raw byte into a bool could give it an invalid representation, so only the lowest
    // bit counts: 3 reads as true, 2 as false.
    return Byte() & 1;
}

Value ValueInput::ReadSimple() { return SimpleOfKind(static_cast<Value::Kind>(Byte() % kSimpleKinds)); }

Value ValueInput::SimpleOfKind(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return Value();
        case Value::Kind::Bool: return Value(Scalar<bool>());
        case Value::Kind::Byte: return Value(Scalar<uint8_t>());
        case Value::Kind::Short: return Value(Scalar<int16_t>());
        case Value::Kind::Int: return Value(Scalar<int32_t>());
        case Value::Kind::Long: return Value(Scalar<int64_t>());
        case Value::Kind::Float: return Value(Scalar<float>());
        case Value::Kind::Double: return Value(Scalar<double>());
        // Handles String, with at most 255 bytes. Read sends here whatever it has no case for, so
        // a new kind without its own case would come out as a string.
        default: {
            std::string text(Byte(), '\0');
            for (char& c : text) c = static_cast<char>(Byte());
            return Value(std::move(text));
        }
    }
}

DataTable ValueInput::ReadTableAt(int depth) {
    DataTable table;
    const int count = Byte();
    // Stops when the input runs out, so a count of 200 with nothing left gives an empty table.
    for (int i = 0; i < count && at_ < size_; ++i) {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated.
        const uint8_t key = Byte();
        table.Set(key, Read(depth + 1));
    }
    return table;
}

Value ValueInput::Read(int depth) {
    // Values at depths 0 to 32 are read; at 33 the result is null and no byte is consumed. This
    // bounds the recursion.
    if (depth > kMaxDepth) return Value();
    const auto kind = static_cast<Value::Kind>(Byte() % kKinds);
    // The argument serves only to deduce T. The count byte fixes the size, and elements beyond the
    // end of the input are zero.
    auto array = [this]<class T>(T) {
        std::vector<T> items(Byte());
        for (size_t i = 0; i < items.size(); ++i) items[i] = Scalar<T>();
        return Value(std::move(items));
    };
    switch (kind) {
        case Value::Kind::BoolArray: {
            std::vector<bool> items(Byte());
            for (size_t i = 0; i < items.size(); ++i) items[i] = Scalar<bool>();
            return Value(std::move(items));
        }
        case Value::Kind::ByteArray: return array(uint8_t{});
        case Value::Kind::ShortArray: return array(int16_t{});
        case Value::Kind::IntArray: return array(int32_t{});
        case Value::Kind::LongArray: return array(int64_t{});
        case Value::Kind::FloatArray: return array(float{});
        case Value::Kind::DoubleArray: return array(double{});
        case Value::Kind::Array: {
            ObjectArray items(Byte());
            // Unlike a table, an array keeps its full count after the input ends; the remaining
            // elements are read from zero bytes.
            for (Value& item : items) item = Read(depth + 1);
            return Value(std::move(items));
        }
        // Passes `depth` unchanged, as ReadTableAt adds the one level for its items.
        case Value::Kind::Table: return Value(ReadTableAt(depth));
        case Value::Kind::Dictionary: {
            ValueDictionary dictionary;
            const int count = Byte();
            for (int i = 0; i < count && at_ < size_; ++i) {
                // Keys and values are both simple, so a dictionary adds no nesting. The key is
                // read first, in its own statement, to keep the input order fixed.
                Value key = ReadSimple();
                dictionary.entries.emplace_back(std::move(key), ReadSimple());
            }
            return Value(std::move(dictionary));
        }
        default: return SimpleOfKind(kind);
    }
}

std::string Fingerprint(const Value& value) {
    std::string out;
    AppendFingerprint(out, value);
    return out;
}

}  // namespace korv::fuzz
