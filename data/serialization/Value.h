#pragma once
// The values that travel in protocol tables: what the networking client sends
// and receives. A protocol table maps a one-byte key to a value; values are
// scalars, strings, typed arrays of numbers, arrays of values, nested tables
// and simple dictionaries (whose keys and values are themselves scalars or strings).
// Enumerations travel as their int32 value.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/Dictionary.h"

namespace korv {

class Value;

// A deep-copying owner, so that recursive values keep value semantics.
template <class T>
class Box {
public:
    Box() : p_(std::make_unique<T>()) {}
    Box(T value) : p_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& o) : p_(std::make_unique<T>(*o.p_)) {}
    Box(Box&& o) noexcept = default;
    Box& operator=(const Box& o) {
        if (this != &o) p_ = std::make_unique<T>(*o.p_);
        return *this;
    }
    Box& operator=(Box&& o) noexcept = default;
    // False once moved from.
    explicit operator bool() const { return p_ != nullptr; }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    T* operator->() { return p_.get(); }
    const T* operator->() const { return p_.get(); }
    bool operator==(const Box& o) const { return *p_ == *o.p_; }

private:
    std::unique_ptr<T> p_;
};

// A byte-keyed protocol table, in insertion order.
using DataTable = Dictionary<uint8_t, Value>;
// An array of values (an object array).
using ObjectArray = std::vector<Value>;
// A simple dictionary: entries in order, keys and values scalars or strings.
struct ValueDictionary {
    std::vector<std::pair<Value, Value>> entries;
    bool operator==(const ValueDictionary& o) const;
};

class Value {
public:
    enum class Kind {
        Null,
        Bool,
        Byte,
        Short,
        Int,
        Long,
        Float,
        Double,
        String,
        BoolArray,
        ByteArray,
        ShortArray,
        IntArray,
        LongArray,
        FloatArray,
        DoubleArray,
        Array,
        Table,
        Dictionary,
    };

    using Storage = std::variant<std::monostate, bool, uint8_t, int16_t, int32_t, int64_t, float, double, std::string,
                                 std::vector<bool>, std::vector<uint8_t>, std::vector<int16_t>, std::vector<int32_t>,
                                 std::vector<int64_t>, std::vector<float>, std::vector<double>, ObjectArray,
                                 Box<DataTable>, Box<ValueDictionary>>;

    Value() = default;
    // Nested values are destroyed and copied level by level, not by recursion,
    // so that a value nested however deep cannot exhaust the stack. A value of
    // another kind than an array, table or dictionary holds no values: it goes and
    // copies as it is, without a look inside.
    ~Value() {
        if (MayHoldValues()) DestroyNested();
    }
    Value(const Value& other) {
        if (other.MayHoldValues()) CopyFrom(other);
        else v_ = other.v_;
    }
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& other);
    Value& operator=(Value&&) noexcept = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(uint8_t v) : v_(v) {}
    Value(int16_t v) : v_(v) {}
    Value(int32_t v) : v_(v) {}
    Value(int64_t v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(std::vector<bool> v) : v_(std::move(v)) {}
    Value(std::vector<uint8_t> v) : v_(std::move(v)) {}
    Value(std::vector<int16_t> v) : v_(std::move(v)) {}
    Value(std::vector<int32_t> v) : v_(std::move(v)) {}
    Value(std::vector<int64_t> v) : v_(std::move(v)) {}
    Value(std::vector<float> v) : v_(std::move(v)) {}
    Value(std::vector<double> v) : v_(std::move(v)) {}
    Value(ObjectArray v) : v_(std::move(v)) {}
    Value(DataTable v) : v_(Box<DataTable>(std::move(v))) {}
    Value(ValueDictionary v) : v_(Box<ValueDictionary>(std::move(v))) {}

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }

    // Typed access: a pointer to the held value, or null when the kind differs.
    template <class T>
    const T* As() const {
        if constexpr (std::is_same_v<T, DataTable>) {
            auto* b = std::get_if<Box<DataTable>>(&v_);
            return b ? &**b : nullptr;
        } else if constexpr (std::is_same_v<T, ValueDictionary>) {
            auto* b = std::get_if<Box<ValueDictionary>>(&v_);
            return b ? &**b : nullptr;
        } else {
            return std::get_if<T>(&v_);
        }
    }
    template <class T>
    T* As() {
        return const_cast<T*>(static_cast<const Value*>(this)->As<T>());
    }

    const Storage& GetStorage() const { return v_; }

    // The runtime's name of the held type ("Int32", "String", "Int32[]", "Object[]", ...).
    const char* TypeName() const;
    // The held value's text as the runtime prints it (numbers by the number rules,
    // True/False, arrays and tables by their type name).
    std::string ToString() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }
    bool operator!=(const Value& o) const { return !(v_ == o.v_); }

private:
    // Whether the value is an array, table or dictionary (the kinds that hold values).
    bool MayHoldValues() const { return v_.index() >= static_cast<size_t>(Kind::Array); }
    // The destructor's and the copy's work for those kinds.
    void DestroyNested();
    void CopyFrom(const Value& other);
    // Whether the value holds other values that hold values in turn.
    bool HoldsNested() const;
    // Moves the held values that hold values into pending, then empties this value's containers.
    void TakeNested(std::vector<Value>& pending);
    // Makes this value a copy of source, which holds nested values, one level at a time.
    void CopyNested(const Value& source);

    Storage v_;
};

// The kinds that hold values are the storage's last three.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<size_t>(Value::Kind::Array), Value::Storage>,
                             ObjectArray> &&
              std::variant_size_v<Value::Storage> == static_cast<size_t>(Value::Kind::Dictionary) + 1);

inline bool ValueDictionary::operator==(const ValueDictionary& o) const { return entries == o.entries; }

}  // namespace korv
