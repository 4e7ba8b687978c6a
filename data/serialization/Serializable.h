#pragma once
// Keyed fields without reflection.
//
// Every class whose objects travel in protocol tables or are stored as row
// records derives from Serializable and declares its keyed fields once, in a
// ClassInfo built with ClassBuilder: the field's name, its protocol key, whether
// it may be missing from a received table, and its column name in row records.
// The ClassInfo lists the class's own fields first, then its base class's, in
// declaration order; the protocol table, the row record, the debug text and the
// design-data export all read that one list.
//
//   struct LanguageData : AbstractData {
//       std::string name, localizedName;
//       KORV_SERIALIZABLE(LanguageData)
//   };
//   const korv::ClassInfo& LanguageData::StaticClassInfo() {
//       static const korv::ClassInfo info =
//           korv::ClassBuilder<LanguageData, AbstractData>("LanguageData", "KorvaneServer.GameData.LanguageData")
//               .Field<&LanguageData::name>("name", 1, "name")
//               .Field<&LanguageData::localizedName>("localizedName", 2, "localized_name")
//               .Build();
//       return info;
//   }
//
// C++ types of keyed fields and how they travel:
//   bool, uint8_t, int16_t, int32_t, int64_t, float, double  -> the scalar
//   enumerations                                             -> int32 value
//   std::string                                              -> string (never null)
//   korv::Value, korv::DataTable                             -> as they are
//   std::vector<T>, T a number or enumeration (a T[])         -> typed array (enums as int32 array)
//   std::vector<T>, any other T (a T[])                      -> array of values
//   korv::List<T> (a List<T>)                                -> array of values, also for numbers
//   korv::Dictionary<K,V>, K and V simple                    -> simple dictionary, as it is
//   korv::Dictionary<K,V>, otherwise                         -> array [k0, v0, k1, v1, ...]
//   std::unique_ptr<T>, T Serializable                       -> nested table (null when empty; the
//                                                              received class id may pick a subclass)
//   T, T Serializable (held by value)                        -> nested table
//   std::optional<T>                                         -> T, or null when empty
// Row records take int32 and enumerations, std::string, bool, std::vector<int32_t>,
// float and korv::DateTime only.

#include <atomic>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/Value.h"
#include "data/serialization/ValueWire.h"
#include "data/serialization/ValuesMap.h"

namespace korv {

// A List<T>: a vector the serializer can tell from an array (it always travels as an array of values).
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List() = default;
    List(std::vector<T> v) : std::vector<T>(std::move(v)) {}
};

class BinaryWriter;
struct ClassInfo;
namespace serialization {
struct KeyedCopy;
}

class Serializable {
public:
    virtual ~Serializable() = default;
    virtual const ClassInfo& GetClassInfo() const = 0;
};

// How a class carries the sendable-class marker.
enum class SendableMarker {
    None,       // not marked: serialized with an error log
    Own,        // carries the marker itself: sent without a class id
    Inherited,  // inherits it from a base: sent with its class id under key 255
};

struct FieldInfo {
    std::string name;         // the field's name, for messages
    uint8_t code = 0;         // protocol key
    bool isOptional = false;  // protocol only: may be missing from a received table
    std::string column;       // row-record column name; empty when the field is not a column
    const char* typeName = "";

    // Protocol: whether the field's value is null (an empty pointer or optional, a
    // null Value). A null field is left out of a table; any other field is stored,
    // even when its value converts to Null (a nested object with nothing to send).
    bool (*isNull)(const Serializable&) = nullptr;
    // Protocol: the field's current value converted for a table.
    Value (*toValue)(const Serializable&) = nullptr;
    // Protocol: converts a received value and assigns it; Null resets the field to its
    // zero value. Throws when the value cannot be converted (the object may then
    // hold a partly assigned field value, never an invalid one).
    void (*fromValue)(Serializable&, const Value&) = nullptr;
    // Row record: the field's value, or nullopt for a type that cannot be a column.
    std::optional<RowValue> (*toRow)(const Serializable&) = nullptr;
    // Row record: assigns a value; false (nothing assigned) for a value of another kind
    // or a field type that cannot be a column.
    bool (*fromRow)(Serializable&, const RowValue&) = nullptr;
    // Row record, for a field held as the C++ type of a row value (an enumeration
    // of int32 counting as int32): that type's byte and the field's storage, for
    // a reader that fills it in place; kNoRowKind and null for any other field
    // (which takes its value through fromRow).
    static constexpr uint8_t kNoRowKind = 0xFF;
    uint8_t rowKind = kNoRowKind;
    void* (*rowStorage)(Serializable&) = nullptr;
    // Debug text of the field's value at an indent level.
    std::string (*debug)(const Serializable&, int level) = nullptr;
    // Protocol, straight between the field and wire bytes (ValueWire.h): toWire
    // appends the tagged value that toValue's value encodes to, at a depth;
    // fromWire reads a tagged value from checked bytes as fromValue takes that
    // value. They stand for wireToValue and wireFromValue, the conversions the
    // field table set: a table that replaces a conversion leaves them unused.
    void (*toWire)(const Serializable&, Bytes&, int depth) = nullptr;
    void (*fromWire)(Serializable&, BinaryReader&, int depth) = nullptr;
    Value (*wireToValue)(const Serializable&) = nullptr;
    void (*wireFromValue)(Serializable&, const Value&) = nullptr;
    // Protocol, object to object: where the source's field is not null, sets the
    // field of a fresh object to what its wire bytes read back to, without the
    // bytes, and gives true; gives false, setting nothing, where it is null (as
    // isNull tells). Refuses (serialization::RefuseKeyedCopy) a value whose bytes
    // alone give the outcome. Null for a field type that never copies so.
    bool (*copyKeyed)(const Serializable& source, Serializable& target, serialization::KeyedCopy& state) = nullptr;
    // Protocol, object to object, for a field of a plain type (a number or bool that
    // travels as it is, an enumeration of at most 32 bits): its storage in an object
    // and its size. Its keyed copy (plainCopy, the one its table set) copies just
    // those bytes and is never refused, so a copy may take them with the object's
    // other plain bytes instead (CopiesPlainBytes); null and 0 for any other field.
    const void* (*plainAt)(const Serializable&) = nullptr;
    bool (*plainCopy)(const Serializable& source, Serializable& target, serialization::KeyedCopy& state) = nullptr;
    uint8_t plainSize = 0;

    bool WritesWire() const { return toWire && toValue == wireToValue; }
    bool ReadsWire() const { return fromWire && fromValue == wireFromValue; }
    // Whether the field's keyed copy is the copy of its plain bytes the table set.
    bool CopiesPlainBytes() const { return plainAt && copyKeyed && copyKeyed == plainCopy; }
};

namespace serialization {
// How a keyed copy takes an object's fields (SerializerWire.cpp): its plain bytes
// at once, then the other fields one by one.
struct KeyedPlan;
}

namespace detail {
// A yes or no worked out from an object on the first ask and kept for the later
// ones. A copy starts unasked: the object it belongs to is free to change until
// it is first asked, and never after (it is const from then on).
class KeptAnswer {
public:
    KeptAnswer() = default;
    KeptAnswer(const KeptAnswer&) noexcept {}
    KeptAnswer& operator=(const KeptAnswer&) noexcept {
        state_.store(kUnasked, std::memory_order_relaxed);
        return *this;
    }
    template <class WorkOut>
    bool Get(WorkOut&& workOut) const {
        uint8_t state = state_.load(std::memory_order_relaxed);
        if (state == kUnasked) [[unlikely]] {
            // Two first asks work out the same answer from the same const object.
            state = workOut() ? kYes : kNo;
            state_.store(state, std::memory_order_relaxed);
        }
        return state == kYes;
    }

private:
    static constexpr uint8_t kUnasked = 0, kYes = 1, kNo = 2;
    mutable std::atomic<uint8_t> state_{kUnasked};
};

// A class's keyed-copy plan, made from its fields on the first copy and kept for
// the later ones; a copy starts without one, as a KeptAnswer starts unasked.
class KeptKeyedPlan {
public:
    KeptKeyedPlan() = default;
    KeptKeyedPlan(const KeptKeyedPlan&) noexcept {}
    KeptKeyedPlan& operator=(const KeptKeyedPlan&) noexcept {
        Drop();
        return *this;
    }
    ~KeptKeyedPlan() { Drop(); }
    const serialization::KeyedPlan* Get() const { return plan_.load(std::memory_order_acquire); }
    // Keeps made unless another first copy kept its own (the same plan) first; gives the one kept.
    const serialization::KeyedPlan& Keep(const serialization::KeyedPlan* made) const;

private:
    void Drop() noexcept;
    mutable std::atomic<const serialization::KeyedPlan*> plan_{nullptr};
};
}  // namespace detail

struct ClassInfo {
    std::string name;      // class name without namespace
    std::string fullName;  // namespace and name, dotted
    const ClassInfo* base = nullptr;
    SendableMarker marker = SendableMarker::None;
    std::vector<FieldInfo> fields;  // own fields, then the base's, and so on up
    std::unique_ptr<Serializable> (*create)() = nullptr;  // null for abstract classes
    // Row records: the indexes of the column fields in field order, and those
    // positions (into rowFields) sorted by column name, for lookups by a name's bytes.
    std::vector<uint32_t> rowFields;
    std::vector<uint32_t> rowFieldsByName;
    bool rowColumnsShared = false;  // whether two fields share a column
    // Protocol: whether the fields' keys are distinct and none is the class-id
    // key, so that objects go straight to and from wire bytes in field order.
    bool wireDirect = false;
    // Whether the class is wireDirect and every field has copyKeyed.
    bool keyedCopy = false;
    // The C++ class the info was built for (ClassBuilder's C), or null; and
    // whether each info up the base chain was built for a public base of the
    // class before it, so that an object of exactly that class is an object of
    // every class the chain names.
    const std::type_info* type = nullptr;
    bool basesTyped = false;
    // The size of an object of that class (0 for an info not built for one).
    size_t objectBytes = 0;

    // The column fields named so, as positions into rowFields: [first, last).
    std::pair<const uint32_t*, const uint32_t*> FindColumn(std::string_view column) const;

    bool IsSubclassOf(const ClassInfo& other) const {
        for (const ClassInfo* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
    // Whether the class (or a base) carries the marker.
    bool IsSendable() const { return marker != SendableMarker::None; }
    // Whether every field goes to and from wire bytes through the conversions its
    // table set (FieldInfo::WritesWire and ReadsWire), none of them replaced.
    // Worked out from the fields on the first ask and kept: a class's table is
    // const once made (a copied table, whose fields may still change, starts unasked).
    bool FieldsConvertOwnWay() const {
        return fieldsConvertOwnWay_.Get([this] {
            for (const FieldInfo& f : fields)
                if (!f.WritesWire() || !f.ReadsWire()) return false;
            return true;
        });
    }

    // The plan of a keyed copy of an object of the class (serialization::KeyedPlan),
    // made on the first ask from object, any object of the class: where a field sits
    // in an object is fixed by the class, and the table is const once made.
    const serialization::KeyedPlan& KeyedPlanOf(const Serializable& object) const {
        if (const serialization::KeyedPlan* plan = keyedPlan_.Get()) [[likely]]
            return *plan;
        return MakeKeyedPlan(object);
    }

private:
    const serialization::KeyedPlan& MakeKeyedPlan(const Serializable& object) const;
    detail::KeptAnswer fieldsConvertOwnWay_;
    detail::KeptKeyedPlan keyedPlan_;
};

// Declares the class-info members in a class body.
#define KORV_SERIALIZABLE(Class)                                                      \
public:                                                                               \
    static const ::korv::ClassInfo& StaticClassInfo();                                \
    const ::korv::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }

namespace serialization {
// Implemented by the serializer; used by the codecs below.
Value SerializeObject(const Serializable& object);
std::unique_ptr<Serializable> DeserializeObject(const ClassInfo& declared, const Value& data);
void FillObject(Serializable& target, const ClassInfo& declared, const Value& data);
std::string ObjectToString(const Serializable* object, int level);
std::string MakeSpaces(int level);
[[noreturn]] void ThrowCast(const Value& from, const char* to);
// Fills a class's row-record lookups from its fields.
void IndexRowFields(ClassInfo& info);
// An object as wire bytes and back, as the serializer's values of it travel
// (WriteValue of SerializeObject; DeserializeObject and FillObject of ReadValue),
// without the value. The writer throws an exception of its own for an object
// only the value path writes exactly (Serializer::WriteWireTable then takes that
// path). The readers take checked bytes, positioned at the table's tag.
void WriteObjectWire(Bytes& out, const Serializable& object, int depth);
std::unique_ptr<Serializable> DeserializeObjectWire(const ClassInfo& declared, BinaryReader& reader, int depth);
void FillObjectWire(Serializable& target, const ClassInfo& declared, BinaryReader& reader, int depth);
// Charges the room of `count` elements of `bytes` each, read into a container, to
// the thread's object budget (ObjectBudget.h); nothing without one.
void ChargeRoom(size_t count, size_t bytes);
}  // namespace serialization

// ---- codecs -------------------------------------------------------------------

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<List<T>> : std::true_type {};

template <class T>
struct IsSimple
    : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Value>> {};
template <class K, class V>
struct IsSimple<Dictionary<K, V>> : std::bool_constant<IsSimple<K>::value && IsSimple<V>::value> {};

// Numbers and enumerations travel typed, so arrays of them pass as they are.
template <class T>
inline constexpr bool IsPrimitiveElement = std::is_arithmetic_v<T> || std::is_enum_v<T>;

namespace detail {
// Scalar conversion with the widening the runtime's field assignment allows
// (byte -> short -> int -> long -> float -> double).
template <class T>
bool Widen(const Value& v, T& out) {
    if (auto* p = v.As<T>()) {
        out = *p;
        return true;
    }
    if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* p = v.As<uint8_t>()) { out = static_cast<T>(*p); return true; }
    }
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, double>) {
        if (auto* p = v.As<int16_t>()) { out = static_cast<T>(*p); return true; }
    }
    if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* p = v.As<int32_t>()) { out = static_cast<T>(*p); return true; }
    }
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (auto* p = v.As<int64_t>()) { out = static_cast<T>(*p); return true; }
    }
    if constexpr (std::is_same_v<T, double>) {
        if (auto* p = v.As<float>()) { out = static_cast<T>(*p); return true; }
    }
    return false;
}

template <class T>
const char* ScalarTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "Boolean";
    else if constexpr (std::is_same_v<T, uint8_t>) return "Byte";
    else if constexpr (std::is_same_v<T, int8_t>) return "SByte";
    else if constexpr (std::is_same_v<T, int16_t>) return "Int16";
    else if constexpr (std::is_same_v<T, uint16_t>) return "UInt16";
    else if constexpr (std::is_same_v<T, int32_t>) return "Int32";
    else if constexpr (std::is_same_v<T, uint32_t>) return "UInt32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Int64";
    else if constexpr (std::is_same_v<T, uint64_t>) return "UInt64";
    else if constexpr (std::is_same_v<T, float>) return "Single";
    else if constexpr (std::is_same_v<T, double>) return "Double";
    else return "Object";
}

std::string ScalarToString(bool v);
std::string ScalarToString(int64_t v);
std::string ScalarToString(uint64_t v);
std::string ScalarToString(float v);
std::string ScalarToString(double v);
std::string QuoteString(const std::string& s);
std::string FormatArray(const std::vector<std::string>& items, bool primitive, int level);
std::string FormatDictionary(const std::vector<std::pair<std::string, std::string>>& items, int level);
}  // namespace detail

// The object as a T, or null when it is not one: what dynamic_cast<T*> gives.
// An object of exactly the class its info was built for, whose typed base chain
// holds T's info (built for T), is a T: it is cast without dynamic_cast's walk
// of its class tree. Any other object goes through dynamic_cast.
template <class T>
T* ClassCast(Serializable* object) {
    if (!object) return nullptr;
    const ClassInfo& info = object->GetClassInfo();
    if (info.basesTyped && typeid(*object) == *info.type) {
        const ClassInfo& wanted = T::StaticClassInfo();
        if (wanted.type && *wanted.type == typeid(T) && info.IsSubclassOf(wanted)) return static_cast<T*>(object);
    }
    return dynamic_cast<T*>(object);
}
template <class T>
const T* ClassCast(const Serializable* object) {
    return ClassCast<T>(const_cast<Serializable*>(object));
}
// The same for an object whose class info is known to be info, a class that is
// T's or derives from it (as a keyed copy's class is): the walk up info's bases
// is left out.
template <class T>
T* ClassCastOfSubclass(Serializable* object, const ClassInfo& info) {
    if (info.basesTyped && typeid(*object) == *info.type) {
        const ClassInfo& wanted = T::StaticClassInfo();
        if (wanted.type && *wanted.type == typeid(T)) return static_cast<T*>(object);
    }
    return dynamic_cast<T*>(object);
}

template <class T, class = void>
struct Codec;

// Numbers and bools.
template <class T>
struct Codec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static const char* TypeName() { return detail::ScalarTypeName<T>(); }
    static Value ToValue(const T& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> ||
                      std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double>)
            return Value(v);
        else
            static_assert(sizeof(T) == 0, "this number type does not travel in protocol tables");
    }
    static void FromValue(const Value& v, T& out) {
        if (v.IsNull()) {
            out = T{};
            return;
        }
        if (!detail::Widen(v, out)) serialization::ThrowCast(v, TypeName());
    }
    static std::string Debug(const T& v, int) {
        if constexpr (std::is_same_v<T, bool>) return detail::ScalarToString(v);
        else if constexpr (std::is_floating_point_v<T>) return detail::ScalarToString(v);
        else if constexpr (std::is_signed_v<T>) return detail::ScalarToString(static_cast<int64_t>(v));
        else return detail::ScalarToString(static_cast<uint64_t>(v));
    }
};

// Enumerations: their int32 value.
template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static const char* TypeName() { return "Enum"; }
    static Value ToValue(const T& v) { return Value(static_cast<int32_t>(v)); }
    static void FromValue(const Value& v, T& out) {
        if (v.IsNull()) {
            out = T{};
            return;
        }
        int64_t n;
        if (auto* p = v.As<int32_t>()) n = *p;
        else if (auto* b = v.As<uint8_t>()) n = *b;
        else if (auto* s = v.As<int16_t>()) n = *s;
        else if (auto* l = v.As<int64_t>()) n = *l;
        else serialization::ThrowCast(v, "Enum");
        out = static_cast<T>(n);
    }
    static std::string Debug(const T& v, int) { return EnumToString(v); }
};

template <>
struct Codec<std::string> {
    static const char* TypeName() { return "String"; }
    static Value ToValue(const std::string& v) { return Value(v); }
    static void FromValue(const Value& v, std::string& out) {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        auto* p = v.As<std::string>();
        if (!p) serialization::ThrowCast(v, TypeName());
        out = *p;
    }
    static std::string Debug(const std::string& v, int) { return detail::QuoteString(v); }
};

template <>
struct Codec<Value> {
    static const char* TypeName() { return "Object"; }
    static Value ToValue(const Value& v) { return v; }
    static void FromValue(const Value& v, Value& out) { out = v; }
    static std::string Debug(const Value& v, int) { return v.IsNull() ? "null" : v.ToString(); }
};

template <>
struct Codec<DataTable> {
    static const char* TypeName() { return "Hashtable"; }
    static Value ToValue(const DataTable& v) { return Value(v); }
    static void FromValue(const Value& v, DataTable& out) {
        if (v.IsNull()) {
            out.Clear();
            return;
        }
        auto* p = v.As<DataTable>();
        if (!p) serialization::ThrowCast(v, TypeName());
        out = *p;
    }
    static std::string Debug(const DataTable& v, int) { return Value(v).ToString(); }
};

// Nested objects held by value.
template <class T>
struct Codec<T, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static const char* TypeName() { return "Object"; }
    static Value ToValue(const T& v) { return serialization::SerializeObject(v); }
    static void FromValue(const Value& v, T& out) {
        if (v.IsNull()) {
            out = T{};
            return;
        }
        T fresh{};
        serialization::FillObject(fresh, T::StaticClassInfo(), v);
        out = std::move(fresh);
    }
    static std::string Debug(const T& v, int level) { return serialization::ObjectToString(&v, level); }
};

// Nested objects held by pointer: nullable and polymorphic.
template <class T>
struct Codec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static const char* TypeName() { return "Object"; }
    static Value ToValue(const std::unique_ptr<T>& v) { return v ? serialization::SerializeObject(*v) : Value(); }
    static void FromValue(const Value& v, std::unique_ptr<T>& out) {
        std::unique_ptr<Serializable> made = serialization::DeserializeObject(T::StaticClassInfo(), v);
        if (!made) {
            out.reset();
            return;
        }
        T* typed = ClassCast<T>(made.get());
        if (!typed) serialization::ThrowCast(v, T::StaticClassInfo().name.c_str());
        made.release();
        out.reset(typed);
    }
    static std::string Debug(const std::unique_ptr<T>& v, int level) { return serialization::ObjectToString(v.get(), level); }
};

template <class T>
struct Codec<std::optional<T>> {
    static const char* TypeName() { return Codec<T>::TypeName(); }
    static Value ToValue(const std::optional<T>& v) { return v ? Codec<T>::ToValue(*v) : Value(); }
    static void FromValue(const Value& v, std::optional<T>& out) {
        if (v.IsNull()) {
            out.reset();
            return;
        }
        T value{};
        Codec<T>::FromValue(v, value);
        out = std::move(value);
    }
    static std::string Debug(const std::optional<T>& v, int level) { return v ? Codec<T>::Debug(*v, level) : "null"; }
};

// A value shared with its other holder: travels as the value itself; a received
// value becomes a new shared object.
template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<!std::is_base_of_v<Serializable, T>>> {
    static const char* TypeName() { return Codec<T>::TypeName(); }
    static Value ToValue(const std::shared_ptr<T>& v) { return v ? Codec<T>::ToValue(*v) : Value(); }
    static void FromValue(const Value& v, std::shared_ptr<T>& out) {
        if (v.IsNull()) {
            out.reset();
            return;
        }
        auto value = std::make_shared<T>();
        Codec<T>::FromValue(v, *value);
        out = std::move(value);
    }
    static std::string Debug(const std::shared_ptr<T>& v, int level) { return v ? Codec<T>::Debug(*v, level) : "null"; }
};

namespace detail {
// An element of an array, a list or a dictionary taken from a value. A null
// where an object held by value is due reads as an empty table: the object of
// a class with a required field is refused with the missing field's error, as
// a table without that field is (the writer sends a null only for an object
// with nothing to send).
template <class T>
void NullElement(T& out) {
    T fresh{};
    serialization::FillObject(fresh, T::StaticClassInfo(), Value(DataTable()));
    out = std::move(fresh);
}
template <class T>
void ElementFromValue(const Value& v, T& out) {
    if constexpr (std::is_base_of_v<Serializable, T>) {
        if (v.IsNull()) return NullElement(out);
    }
    Codec<T>::FromValue(v, out);
}

template <class T>
Value ToObjectArray(const std::vector<T>& items) {
    ObjectArray out;
    out.reserve(items.size());
    for (const auto& item : items) out.push_back(Codec<T>::ToValue(item));
    return Value(std::move(out));
}

template <class T>
void FromObjectArray(const Value& v, std::vector<T>& out, const char* typeName) {
    auto* arr = v.As<ObjectArray>();
    if (!arr) serialization::ThrowCast(v, typeName);
    std::vector<T> result;
    serialization::ChargeRoom(arr->size(), sizeof(T));
    result.reserve(arr->size());
    for (const Value& element : *arr) {
        T item{};
        ElementFromValue(element, item);
        result.push_back(std::move(item));
    }
    out = std::move(result);
}

template <class T>
std::string DebugSequence(const std::vector<T>& items, int level, bool isList) {
    std::vector<std::string> parts;
    parts.reserve(items.size());
    constexpr bool primitive = IsPrimitiveElement<T>;
    for (const auto& item : items) parts.push_back(Codec<T>::Debug(item, isList && !primitive ? level + 1 : level));
    return FormatArray(parts, primitive, level);
}
}  // namespace detail

// Arrays (T[]).
template <class T>
struct Codec<std::vector<T>> {
    static const char* TypeName() { return IsPrimitiveElement<T> ? "Array" : "Object[]"; }
    static Value ToValue(const std::vector<T>& v) {
        if constexpr (std::is_enum_v<T>) {
            std::vector<int32_t> ints(v.size());
            for (size_t i = 0; i < v.size(); ++i) ints[i] = static_cast<int32_t>(v[i]);
            return Value(std::move(ints));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Value(v);
        } else {
            return detail::ToObjectArray(v);
        }
    }
    static void FromValue(const Value& v, std::vector<T>& out) {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        if constexpr (std::is_enum_v<T>) {
            auto* ints = v.As<std::vector<int32_t>>();
            if (!ints) serialization::ThrowCast(v, "Enum[]");
            std::vector<T> result(ints->size());
            for (size_t i = 0; i < ints->size(); ++i) result[i] = static_cast<T>((*ints)[i]);
            out = std::move(result);
        } else if constexpr (std::is_arithmetic_v<T>) {
            auto* typed = v.As<std::vector<T>>();
            if (!typed) serialization::ThrowCast(v, "Array");
            out = *typed;
        } else {
            detail::FromObjectArray(v, out, "Object[]");
        }
    }
    static std::string Debug(const std::vector<T>& v, int level) { return detail::DebugSequence(v, level, false); }
};

// Lists (List<T>): always an array of values.
template <class T>
struct Codec<List<T>> {
    static const char* TypeName() { return "List"; }
    static Value ToValue(const List<T>& v) { return detail::ToObjectArray<T>(v); }
    static void FromValue(const Value& v, List<T>& out) {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        std::vector<T> items;
        detail::FromObjectArray(v, items, "List");
        out = List<T>(std::move(items));
    }
    static std::string Debug(const List<T>& v, int level) { return detail::DebugSequence<T>(v, level, true); }
};

template <class K, class V>
struct Codec<Dictionary<K, V>> {
    static constexpr bool kSimple = IsSimple<K>::value && IsSimple<V>::value;
    static const char* TypeName() { return "Dictionary"; }
    static Value ToValue(const Dictionary<K, V>& d) {
        if constexpr (kSimple) {
            ValueDictionary out;
            out.entries.reserve(d.Count());
            for (const auto& [k, v] : d) out.entries.emplace_back(Codec<K>::ToValue(k), Codec<V>::ToValue(v));
            return Value(std::move(out));
        } else {
            ObjectArray out;
            out.reserve(d.Count() * 2);
            for (const auto& [k, v] : d) {
                out.push_back(Codec<K>::ToValue(k));
                out.push_back(Codec<V>::ToValue(v));
            }
            return Value(std::move(out));
        }
    }
    static void FromValue(const Value& v, Dictionary<K, V>& out) {
        if (v.IsNull()) {
            out.Clear();
            return;
        }
        Dictionary<K, V> result;
        if (auto* dict = v.As<ValueDictionary>()) {
            serialization::ChargeRoom(dict->entries.size(), sizeof(K) + sizeof(V));
            result.Reserve(dict->entries.size());
        } else if (auto* arr = v.As<ObjectArray>()) {
            serialization::ChargeRoom(arr->size() / 2, sizeof(K) + sizeof(V));
        }
        auto add = [&](const Value& kv, const Value& vv) {
            K key{};
            V value{};
            detail::ElementFromValue(kv, key);
            detail::ElementFromValue(vv, value);
            result.Add(key, std::move(value));  // a repeated key throws
        };
        if constexpr (kSimple) {
            auto* dict = v.As<ValueDictionary>();
            if (!dict) serialization::ThrowCast(v, TypeName());
            for (const auto& [kv, vv] : dict->entries) add(kv, vv);
        } else {
            auto* arr = v.As<ObjectArray>();
            if (!arr) serialization::ThrowCast(v, TypeName());
            for (size_t i = 0; i + 1 < arr->size(); i += 2) add((*arr)[i], (*arr)[i + 1]);
        }
        out = std::move(result);
    }
    static std::string Debug(const Dictionary<K, V>& d, int level) {
        std::vector<std::pair<std::string, std::string>> items;
        for (const auto& [k, v] : d) items.emplace_back(Codec<K>::Debug(k, level), Codec<V>::Debug(v, level));
        return detail::FormatDictionary(items, level);
    }
};

// DateTime has no protocol codec; it only serves row records.
template <>
struct Codec<DateTime> {
    static const char* TypeName() { return "DateTime"; }
};

// ---- wire side of a field -----------------------------------------------------
// WireCodec<T>::Write appends the wire bytes of the value Codec<T>::ToValue gives
// (the same bytes WriteValue writes for it); Read takes a tagged value from
// checked wire bytes into a default T as Codec<T>::FromValue takes the value
// those bytes hold. Each handles the form its Codec gives in place and passes
// any other form to its Codec as a Value.

namespace detail {
template <class T>
constexpr Value::Kind WireKindOf() {
    if constexpr (std::is_same_v<T, bool>) return Value::Kind::Bool;
    else if constexpr (std::is_same_v<T, uint8_t>) return Value::Kind::Byte;
    else if constexpr (std::is_same_v<T, int16_t>) return Value::Kind::Short;
    else if constexpr (std::is_same_v<T, int32_t>) return Value::Kind::Int;
    else if constexpr (std::is_same_v<T, int64_t>) return Value::Kind::Long;
    else if constexpr (std::is_same_v<T, float>) return Value::Kind::Float;
    else return Value::Kind::Double;
}
template <class T>
inline constexpr bool IsWireScalar = std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> ||
                                     std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                                     std::is_same_v<T, int64_t> || std::is_same_v<T, float> || std::is_same_v<T, double>;
// Typed arrays: numbers but bool (a bool array is not a copy of its bytes).
template <class T>
inline constexpr bool IsWireArrayElement = IsWireScalar<T> && !std::is_same_v<T, bool>;
// Dictionary keys whose distinct values stay distinct on the wire (floats need not).
template <class K>
inline constexpr bool IsWireKey = std::is_integral_v<K> || std::is_enum_v<K> || std::is_same_v<K, std::string>;

inline void PutTag(Bytes& out, Value::Kind kind) { out.push_back(static_cast<uint8_t>(kind)); }
// Appends the values' bytes (no zero-filling of the room first); one scalar
// byte by byte, which the compiler unrolls in place of a general insert.
template <class T>
void PutRaw(Bytes& out, const T* values, size_t count) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(values);
    if (count == 1) {
        for (size_t i = 0; i < sizeof(T); ++i) out.push_back(bytes[i]);
    } else if (count > 1) {
        out.insert(out.end(), bytes, bytes + count * sizeof(T));
    }
}
// The next value's tag; the bytes are checked, so there is one.
inline Value::Kind PeekKind(const BinaryReader& reader) { return static_cast<Value::Kind>(reader.Peek()); }
inline size_t ReadWireCount(BinaryReader& reader) { return static_cast<size_t>(reader.Read7BitEncodedInt()); }
}  // namespace detail

// The general form, through a Value; WireCodec<T, int> always names it.
template <class T, class = void>
struct WireCodec {
    static void Write(Bytes& out, const T& v, int depth) { wire::WriteValue(out, Codec<T>::ToValue(v), depth); }
    static void Read(BinaryReader& reader, int depth, T& out) { Codec<T>::FromValue(wire::ReadCheckedValue(reader, depth), out); }
};
template <class T>
using WireThroughValue = WireCodec<T, int>;

template <class T>
struct WireCodec<T, std::enable_if_t<detail::IsWireScalar<T>>> {
    static void Write(Bytes& out, const T& v, int) {
        detail::PutTag(out, detail::WireKindOf<T>());
        if constexpr (std::is_same_v<T, bool>) out.push_back(v ? 1 : 0);
        else detail::PutRaw(out, &v, 1);
    }
    static void Read(BinaryReader& reader, int depth, T& out) {
        if (detail::PeekKind(reader) != detail::WireKindOf<T>()) return WireThroughValue<T>::Read(reader, depth, out);
        reader.Skip(1);
        if constexpr (std::is_same_v<T, bool>) out = reader.ReadByte() == 1;
        else reader.ReadInto(&out, sizeof out);
    }
};

template <class T>
struct WireCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Write(Bytes& out, const T& v, int depth) { WireCodec<int32_t>::Write(out, static_cast<int32_t>(v), depth); }
    static void Read(BinaryReader& reader, int depth, T& out) {
        if (detail::PeekKind(reader) != Value::Kind::Int) return WireThroughValue<T>::Read(reader, depth, out);
        reader.Skip(1);
        out = static_cast<T>(reader.ReadInt32());
    }
};

template <>
struct WireCodec<std::string> {
    static void Write(Bytes& out, const std::string& v, int) {
        detail::PutTag(out, Value::Kind::String);
        wire::WriteText(out, v);
    }
    static void Read(BinaryReader& reader, int depth, std::string& out) {
        if (detail::PeekKind(reader) != Value::Kind::String) return WireThroughValue<std::string>::Read(reader, depth, out);
        reader.Skip(1);
        std::string scratch;
        const std::string_view text = wire::ReadTextView(reader, scratch);
        out.assign(text.data(), text.size());
    }
};

template <>
struct WireCodec<Value> {
    static void Write(Bytes& out, const Value& v, int depth) { wire::WriteValue(out, v, depth); }
    static void Read(BinaryReader& reader, int depth, Value& out) { out = wire::ReadCheckedValue(reader, depth); }
};

// Nested objects, held by value or by pointer.
template <class T>
struct WireCodec<T, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static void Write(Bytes& out, const T& v, int depth) { serialization::WriteObjectWire(out, v, depth); }
    static void Read(BinaryReader& reader, int depth, T& out) {
        if (detail::PeekKind(reader) != Value::Kind::Table) return WireThroughValue<T>::Read(reader, depth, out);
        serialization::FillObjectWire(out, T::StaticClassInfo(), reader, depth);
    }
};

template <class T>
struct WireCodec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static void Write(Bytes& out, const std::unique_ptr<T>& v, int depth) {
        if (v) serialization::WriteObjectWire(out, *v, depth);
        else detail::PutTag(out, Value::Kind::Null);
    }
    static void Read(BinaryReader& reader, int depth, std::unique_ptr<T>& out) {
        if (detail::PeekKind(reader) != Value::Kind::Table)
            return WireThroughValue<std::unique_ptr<T>>::Read(reader, depth, out);
        std::unique_ptr<Serializable> made = serialization::DeserializeObjectWire(T::StaticClassInfo(), reader, depth);
        T* typed = ClassCast<T>(made.get());
        if (!typed) serialization::ThrowCast(Value(DataTable()), T::StaticClassInfo().name.c_str());
        made.release();
        out.reset(typed);
    }
};

template <class T>
struct WireCodec<std::optional<T>> {
    static void Write(Bytes& out, const std::optional<T>& v, int depth) {
        if (v) WireCodec<T>::Write(out, *v, depth);
        else detail::PutTag(out, Value::Kind::Null);
    }
    static void Read(BinaryReader& reader, int depth, std::optional<T>& out) {
        if (detail::PeekKind(reader) == Value::Kind::Null) return WireThroughValue<std::optional<T>>::Read(reader, depth, out);
        T value{};
        WireCodec<T>::Read(reader, depth, value);
        out = std::move(value);
    }
};

namespace detail {
template <class T, class Items>
void WriteWireArray(Bytes& out, const Items& items, int depth) {
    wire::CheckDepth(depth + 1);
    PutTag(out, Value::Kind::Array);
    wire::WriteCount(out, items.size(), Value::Kind::Array);
    for (const auto& item : items) WireCodec<T>::Write(out, item, depth + 1);
}
// An element of an array, a list or a dictionary, as ElementFromValue takes it.
template <class T>
void ReadWireElement(BinaryReader& reader, int depth, T& out) {
    if constexpr (std::is_base_of_v<Serializable, T>) {
        if (PeekKind(reader) == Value::Kind::Null) {
            reader.Skip(1);
            return NullElement(out);
        }
    }
    WireCodec<T>::Read(reader, depth, out);
}
// An array of values read into items (a default container); false, with nothing
// read, for another form.
template <class T, class Items>
bool ReadWireArray(BinaryReader& reader, int depth, Items& items) {
    if (PeekKind(reader) != Value::Kind::Array) return false;
    reader.Skip(1);
    const size_t count = ReadWireCount(reader);
    serialization::ChargeRoom(count, sizeof(typename Items::value_type));
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        T item{};
        ReadWireElement(reader, depth + 1, item);
        items.push_back(std::move(item));
    }
    return true;
}
}  // namespace detail

template <class T>
struct WireCodec<std::vector<T>> {
    static constexpr Value::Kind kTyped = std::is_enum_v<T> ? Value::Kind::IntArray
                                          : detail::IsWireArrayElement<T>
                                              ? static_cast<Value::Kind>(static_cast<int>(Value::Kind::BoolArray) +
                                                                         static_cast<int>(detail::WireKindOf<T>()) -
                                                                         static_cast<int>(Value::Kind::Bool))
                                              : Value::Kind::Null;
    static void Write(Bytes& out, const std::vector<T>& v, int depth) {
        if constexpr (std::is_enum_v<T>) {
            detail::PutTag(out, kTyped);
            wire::WriteCount(out, v.size(), kTyped);
            for (T e : v) {
                const int32_t n = static_cast<int32_t>(e);
                detail::PutRaw(out, &n, 1);
            }
        } else if constexpr (detail::IsWireArrayElement<T>) {
            detail::PutTag(out, kTyped);
            wire::WriteCount(out, v.size(), kTyped);
            detail::PutRaw(out, v.data(), v.size());
        } else if constexpr (IsPrimitiveElement<T>) {
            WireThroughValue<std::vector<T>>::Write(out, v, depth);
        } else {
            detail::WriteWireArray<T>(out, v, depth);
        }
    }
    static void Read(BinaryReader& reader, int depth, std::vector<T>& out) {
        if constexpr (std::is_enum_v<T> || detail::IsWireArrayElement<T>) {
            if (detail::PeekKind(reader) != kTyped) return WireThroughValue<std::vector<T>>::Read(reader, depth, out);
            reader.Skip(1);
            out.resize(detail::ReadWireCount(reader));
            if constexpr (std::is_enum_v<T>)
                for (T& e : out) e = static_cast<T>(reader.ReadInt32());
            else
                reader.ReadInto(out.data(), out.size() * sizeof(T));
        } else if constexpr (IsPrimitiveElement<T>) {
            WireThroughValue<std::vector<T>>::Read(reader, depth, out);
        } else {
            if (!detail::ReadWireArray<T>(reader, depth, out)) WireThroughValue<std::vector<T>>::Read(reader, depth, out);
        }
    }
};

template <class T>
struct WireCodec<List<T>> {
    static void Write(Bytes& out, const List<T>& v, int depth) { detail::WriteWireArray<T>(out, v, depth); }
    static void Read(BinaryReader& reader, int depth, List<T>& out) {
        if (!detail::ReadWireArray<T>(reader, depth, out)) WireThroughValue<List<T>>::Read(reader, depth, out);
    }
};

template <class K, class V>
struct WireCodec<Dictionary<K, V>> {
    static constexpr bool kSimple = Codec<Dictionary<K, V>>::kSimple;
    // A simple dictionary goes in place when its keys stay distinct on the wire
    // and its values are scalars or strings.
    static constexpr bool kDirect = !kSimple || (detail::IsWireKey<K> && !std::is_same_v<V, Value>);
    static void Write(Bytes& out, const Dictionary<K, V>& d, int depth) {
        if constexpr (!kDirect) {
            WireThroughValue<Dictionary<K, V>>::Write(out, d, depth);
        } else if constexpr (kSimple) {
            wire::CheckDepth(depth + 1);
            detail::PutTag(out, Value::Kind::Dictionary);
            wire::WriteCount(out, d.Count(), Value::Kind::Dictionary);
            for (const auto& [k, v] : d) {
                WireCodec<K>::Write(out, k, depth + 2);
                WireCodec<V>::Write(out, v, depth + 2);
            }
        } else {
            wire::CheckDepth(depth + 1);
            detail::PutTag(out, Value::Kind::Array);
            wire::WriteCount(out, d.Count() * 2, Value::Kind::Array);
            for (const auto& [k, v] : d) {
                WireCodec<K>::Write(out, k, depth + 1);
                WireCodec<V>::Write(out, v, depth + 1);
            }
        }
    }
    static void Read(BinaryReader& reader, int depth, Dictionary<K, V>& out) {
        constexpr Value::Kind kForm = kSimple ? Value::Kind::Dictionary : Value::Kind::Array;
        if (!kDirect || detail::PeekKind(reader) != kForm) return WireThroughValue<Dictionary<K, V>>::Read(reader, depth, out);
        reader.Skip(1);
        const size_t count = detail::ReadWireCount(reader);
        // An entry's key and value: a simple dictionary's at two levels in, an array's at one.
        const int inner = kSimple ? depth + 2 : depth + 1;
        const size_t entries = kSimple ? count : count / 2;
        serialization::ChargeRoom(entries, sizeof(K) + sizeof(V));
        if constexpr (kSimple) out.Reserve(entries);
        for (size_t i = 0; i < entries; ++i) {
            K key{};
            V value{};
            detail::ReadWireElement(reader, inner, key);
            detail::ReadWireElement(reader, inner, value);
            out.Add(key, std::move(value));  // a repeated key throws
        }
        if (!kSimple && count % 2 != 0) wire::SkipCheckedValue(reader);
    }
};

// ---- keyed copies ----------------------------------------------------------------
// KeyedCodec<T>::Copy sets a default T to what the wire bytes WireCodec<T> writes
// for a value read back to with WireCodec<T>::Read, straight from the value. A
// value whose bytes would go through a Value, read as null, or hit a limit of
// the wire form is refused (RefuseKeyedCopy throws), for the copier to take the
// bytes' way instead. kCopies is false for a type that is always refused.

namespace serialization {
[[noreturn]] void RefuseKeyedCopy();
// A copy's nesting and elements, kept well inside what the wire form allows.
struct KeyedCopy {
    static constexpr int kMaxDepth = wire::kMaxValueDepth / 2;
    static constexpr size_t kMaxElements = wire::kDefaultMaxElements / 2;
    int depth = 0;
    size_t elements = 0;
    // The last class KeyedClass let through, for the declared class and way of
    // holding it asked then: a copy binds no class id, so the answer holds for
    // the rest of the copy.
    const ClassInfo* passedClass = nullptr;
    const ClassInfo* passedDeclared = nullptr;
    bool passedHeldByValue = false;
    void Take(size_t count) {
        elements += count;
        if (elements > kMaxElements) [[unlikely]]
            RefuseKeyedCopy();
    }
};
// Levels of nesting around a copied value, while it lives.
class KeyedNesting {
public:
    KeyedNesting(KeyedCopy& state, int levels) : state_(state), levels_(levels) {
        state_.depth += levels;
        if (state_.depth > KeyedCopy::kMaxDepth) [[unlikely]]
            RefuseKeyedCopy();
    }
    ~KeyedNesting() { state_.depth -= levels_; }
    KeyedNesting(const KeyedNesting&) = delete;
    KeyedNesting& operator=(const KeyedNesting&) = delete;

private:
    KeyedCopy& state_;
    int levels_;
};
// The class a received copy of the object is made of (its own, as the wire
// names it); refuses any other outcome. heldByValue: the copy is the field's
// own object of the declared class.
const ClassInfo& KeyedClass(const Serializable& source, const ClassInfo& declared, bool heldByValue, KeyedCopy& state);
// Copies the keyed fields of a nested object, source, of the class info (as
// KeyedClass gives it), into a fresh object of that class, as the reader fills
// it from the object's table.
void CopyKeyedFieldsOf(const ClassInfo& info, const Serializable& source, Serializable& target, KeyedCopy& state);
// A copy of an object held by pointer: a fresh object of the class KeyedClass
// gives (info, a class that is the declared one or derives from it), its keyed
// fields copied.
struct KeyedObject {
    std::unique_ptr<Serializable> object;
    const ClassInfo* info = nullptr;
};
KeyedObject CopyKeyedObject(const Serializable& source, const ClassInfo& declared, KeyedCopy& state);
}  // namespace serialization

// kAssigns: Copy sets the whole of any T it is given, not only a default one,
// and refuses before it changes it; the copy of a field then goes straight into
// the target's field (keeping what the field holds, a vector's room).
template <class T, class = void>
struct KeyedCodec {
    static constexpr bool kCopies = false;
    static void Copy(const T&, T&, serialization::KeyedCopy&) { serialization::RefuseKeyedCopy(); }
};

template <class T>
struct KeyedCodec<T, std::enable_if_t<detail::IsWireScalar<T>>> {
    static constexpr bool kCopies = true;
    static constexpr bool kAssigns = true;
    static void Copy(const T& from, T& to, serialization::KeyedCopy&) { to = from; }
};

template <class T>
struct KeyedCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr bool kCopies = true;
    static constexpr bool kAssigns = true;
    static void Copy(const T& from, T& to, serialization::KeyedCopy&) { to = static_cast<T>(static_cast<int32_t>(from)); }
};

template <>
struct KeyedCodec<std::string> {
    static constexpr bool kCopies = true;
    static constexpr bool kAssigns = true;
    static void Copy(const std::string& from, std::string& to, serialization::KeyedCopy&) {
        if (from.size() > static_cast<size_t>(INT32_MAX)) serialization::RefuseKeyedCopy();
        to = from;
    }
};

// A Value field is refused only when it holds a value.
template <>
struct KeyedCodec<Value> {
    static constexpr bool kCopies = true;
    static void Copy(const Value&, Value&, serialization::KeyedCopy&) { serialization::RefuseKeyedCopy(); }
};

template <class T>
struct KeyedCodec<T, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static constexpr bool kCopies = true;
    static void Copy(const T& from, T& to, serialization::KeyedCopy& state) {
        const ClassInfo& info = serialization::KeyedClass(from, T::StaticClassInfo(), true, state);
        serialization::CopyKeyedFieldsOf(info, from, to, state);
    }
};

template <class T>
struct KeyedCodec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static constexpr bool kCopies = true;
    static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, serialization::KeyedCopy& state) {
        if (from) CopyObject(*from, to, state);
    }
    static void CopyObject(const T& from, std::unique_ptr<T>& to, serialization::KeyedCopy& state) {
        serialization::KeyedObject made = serialization::CopyKeyedObject(from, T::StaticClassInfo(), state);
        T* typed = ClassCastOfSubclass<T>(made.object.get(), *made.info);
        if (!typed) serialization::RefuseKeyedCopy();
        made.object.release();
        to.reset(typed);
    }
};

template <class T>
struct KeyedCodec<std::optional<T>> {
    static constexpr bool kCopies = KeyedCodec<T>::kCopies;
    static void Copy(const std::optional<T>& from, std::optional<T>& to, serialization::KeyedCopy& state) {
        if (!from) return;
        T value{};
        KeyedCodec<T>::Copy(*from, value, state);
        to = std::move(value);
    }
};

namespace detail {
// The elements of an array of values, each as its own wire value reads back.
template <class T, class Items>
void CopyKeyedItems(const Items& from, Items& to, serialization::KeyedCopy& state) {
    state.Take(from.size());
    const serialization::KeyedNesting nesting(state, 1);
    if constexpr (IsWireScalar<T>) {
        // Each scalar reads back as it is.
        to.insert(to.end(), from.begin(), from.end());
    } else {
        to.reserve(from.size());
        for (const T& item : from) {
            T copy{};
            KeyedCodec<T>::Copy(item, copy, state);
            to.push_back(std::move(copy));
        }
    }
}
}  // namespace detail

template <class T>
struct KeyedCodec<std::vector<T>> {
    // A bool array travels through its value.
    static constexpr bool kCopies =
        std::is_enum_v<T> || detail::IsWireArrayElement<T> || (!IsPrimitiveElement<T> && KeyedCodec<T>::kCopies);
    static constexpr bool kAssigns = std::is_enum_v<T> || detail::IsWireArrayElement<T>;
    static void Copy(const std::vector<T>& from, std::vector<T>& to, serialization::KeyedCopy& state) {
        if constexpr (std::is_enum_v<T>) {
            state.Take(from.size());
            to.resize(from.size());
            for (size_t i = 0; i < from.size(); ++i) to[i] = static_cast<T>(static_cast<int32_t>(from[i]));
        } else if constexpr (detail::IsWireArrayElement<T>) {
            state.Take(from.size());
            to = from;
        } else if constexpr (IsPrimitiveElement<T>) {
            serialization::RefuseKeyedCopy();
        } else {
            detail::CopyKeyedItems<T>(from, to, state);
        }
    }
};

template <class T>
struct KeyedCodec<List<T>> {
    static constexpr bool kCopies = KeyedCodec<T>::kCopies;
    static void Copy(const List<T>& from, List<T>& to, serialization::KeyedCopy& state) {
        detail::CopyKeyedItems<T>(from, to, state);
    }
};

template <class K, class V>
struct KeyedCodec<Dictionary<K, V>> {
    static constexpr bool kSimple = Codec<Dictionary<K, V>>::kSimple;
    static constexpr bool kCopies =
        WireCodec<Dictionary<K, V>>::kDirect && KeyedCodec<K>::kCopies && KeyedCodec<V>::kCopies;
    static void Copy(const Dictionary<K, V>& from, Dictionary<K, V>& to, serialization::KeyedCopy& state) {
        if constexpr (!kCopies) {
            (void)from, (void)to, (void)state;
            serialization::RefuseKeyedCopy();
        } else {
            state.Take(2 * from.Count());
            const serialization::KeyedNesting nesting(state, kSimple ? 2 : 1);
            if constexpr (kSimple) to.Reserve(from.Count());
            for (const auto& [k, v] : from) {
                K key{};
                V value{};
                KeyedCodec<K>::Copy(k, key, state);
                KeyedCodec<V>::Copy(v, value, state);
                to.Add(key, std::move(value));  // a repeated key throws
            }
        }
    }
};

// ---- row-record side of a field -------------------------------------------------

// The record's type byte of a row value type: its index in RowValue.
template <class T, size_t I = 0>
constexpr uint8_t RowTypeOf() {
    if constexpr (std::is_same_v<T, std::variant_alternative_t<I, RowValue>>) return static_cast<uint8_t>(I);
    else return RowTypeOf<T, I + 1>();
}

template <class T>
struct RowCodec {
    static constexpr bool kSupported = false;
};
template <class T>
struct RowDirectCodec {
    static constexpr bool kSupported = true;
    static RowValue To(const T& v) { return RowValue(v); }
    static bool From(const RowValue& r, T& out) {
        auto* p = std::get_if<T>(&r);
        if (p) out = *p;
        return p != nullptr;
    }
};
template <>
struct RowCodec<int32_t> : RowDirectCodec<int32_t> {};
template <class E>
struct RowEnumCodec {
    static constexpr bool kSupported = true;
    static RowValue To(const E& v) { return RowValue(static_cast<int32_t>(v)); }
    static bool From(const RowValue& r, E& out) {
        auto* p = std::get_if<int32_t>(&r);
        if (p) out = static_cast<E>(*p);
        return p != nullptr;
    }
};
template <>
struct RowCodec<std::string> : RowDirectCodec<std::string> {};
template <>
struct RowCodec<bool> : RowDirectCodec<bool> {};
template <>
struct RowCodec<std::vector<int32_t>> : RowDirectCodec<std::vector<int32_t>> {};
template <>
struct RowCodec<float> : RowDirectCodec<float> {};
template <>
struct RowCodec<DateTime> : RowDirectCodec<DateTime> {};

template <class T>
using RowCodecFor = std::conditional_t<std::is_enum_v<T>, RowEnumCodec<T>, RowCodec<T>>;

// ---- field tables --------------------------------------------------------------

namespace detail {
template <auto Member>
struct MemberTraits;
template <class C, class T, T C::*Member>
struct MemberTraits<Member> {
    using Class = C;
    using Type = T;
};

// Whether a field's value is null: only pointers, optionals and Values can be.
template <class T>
bool IsNullField(const T&) {
    return false;
}
template <class T>
bool IsNullField(const std::unique_ptr<T>& v) {
    return !v;
}
template <class T>
bool IsNullField(const std::shared_ptr<T>& v) {
    return !v;
}
template <class T>
bool IsNullField(const std::optional<T>& v) {
    return !v.has_value();
}
inline bool IsNullField(const Value& v) { return v.IsNull(); }

// Whether KeyedCodec<T>::Copy sets the whole of the T it is given (its kAssigns).
template <class T>
constexpr bool KeyedAssigns() {
    if constexpr (requires { KeyedCodec<T>::kAssigns; }) return KeyedCodec<T>::kAssigns;
    else return false;
}

template <class Owner, auto Member>
struct FieldOps {
    using T = typename MemberTraits<Member>::Type;
    static const T& Get(const Serializable& o) { return static_cast<const Owner&>(o).*Member; }
    static T& Ref(Serializable& o) { return static_cast<Owner&>(o).*Member; }

    static bool IsNull(const Serializable& o) { return IsNullField(Get(o)); }
    static Value ToValue(const Serializable& o) {
        if constexpr (std::is_same_v<T, DateTime>) {
            (void)o;
            throw NotSupportedException("DateTime fields do not travel in protocol tables");
        } else {
            return Codec<T>::ToValue(Get(o));
        }
    }
    static void FromValue(Serializable& o, const Value& v) {
        if constexpr (std::is_same_v<T, DateTime>) {
            (void)o;
            (void)v;
            throw NotSupportedException("DateTime fields do not travel in protocol tables");
        } else {
            T fresh{};
            Codec<T>::FromValue(v, fresh);
            Ref(o) = std::move(fresh);
        }
    }
    static std::optional<RowValue> ToRow(const Serializable& o) {
        if constexpr (RowCodecFor<T>::kSupported) return RowCodecFor<T>::To(Get(o));
        else return std::nullopt;
    }
    static bool FromRow(Serializable& o, const RowValue& r) {
        if constexpr (RowCodecFor<T>::kSupported) return RowCodecFor<T>::From(r, Ref(o));
        else return (void)o, (void)r, false;
    }
    // The row value type the field is stored as, if any.
    static constexpr uint8_t RowKind() {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (std::is_same_v<std::underlying_type_t<T>, int32_t>) return RowTypeOf<int32_t>();
            else return FieldInfo::kNoRowKind;
        } else if constexpr (RowCodecFor<T>::kSupported) {
            return RowTypeOf<T>();
        } else {
            return FieldInfo::kNoRowKind;
        }
    }
    static void* RowStorage(Serializable& o) { return &Ref(o); }
    static void ToWire(const Serializable& o, Bytes& out, int depth) { WireCodec<T>::Write(out, Get(o), depth); }
    static void FromWire(Serializable& o, BinaryReader& reader, int depth) {
        T fresh{};
        WireCodec<T>::Read(reader, depth, fresh);
        Ref(o) = std::move(fresh);
    }
    // A field whose keyed copy is a copy of its bytes: a wire scalar (copied as it
    // is) or an enumeration that its int32 value gives back whole.
    static constexpr bool kPlain = IsWireScalar<T> || (std::is_enum_v<T> && sizeof(T) <= sizeof(int32_t));
    static const void* PlainAt(const Serializable& o) { return &Get(o); }
    static bool CopyKeyed(const Serializable& from, Serializable& to, serialization::KeyedCopy& state) {
        const T& value = Get(from);
        if (IsNullField(value)) return false;
        if constexpr (KeyedAssigns<T>()) {
            KeyedCodec<T>::Copy(value, Ref(to), state);
        } else {
            T fresh{};
            KeyedCodec<T>::Copy(value, fresh, state);
            Ref(to) = std::move(fresh);
        }
        return true;
    }
    static std::string Debug(const Serializable& o, int level) {
        if constexpr (std::is_same_v<T, DateTime>) return Get(o).ToString("yyyy-MM-dd HH:mm:ss");
        else return Codec<T>::Debug(Get(o), level);
    }
};

}  // namespace detail

template <class C, class Base = void>
class ClassBuilder {
public:
    ClassBuilder(std::string name, std::string fullName, SendableMarker marker = SendableMarker::None) {
        info_.name = std::move(name);
        info_.fullName = std::move(fullName);
        info_.marker = marker;
        info_.type = &typeid(C);
        info_.basesTyped = true;
        info_.objectBytes = sizeof(C);
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_convertible_v<C*, Base*>, "a class's info is built on the info of a public base");
            info_.base = &Base::StaticClassInfo();
            info_.basesTyped = info_.base->basesTyped && info_.base->type && *info_.base->type == typeid(Base);
            // A class that does not carry the marker itself inherits it from its base.
            if (marker == SendableMarker::None && info_.base->IsSendable()) info_.marker = SendableMarker::Inherited;
        }
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            info_.create = []() -> std::unique_ptr<Serializable> { return std::make_unique<C>(); };
    }

    // A keyed field: name, protocol key, row column ("" for none), optional flag.
    template <auto Member>
    ClassBuilder& Field(std::string name, uint8_t code, std::string column = "", bool isOptional = false) {
        using Ops = detail::FieldOps<C, Member>;
        FieldInfo f;
        f.name = std::move(name);
        f.code = code;
        f.column = std::move(column);
        f.isOptional = isOptional;
        f.typeName = Codec<typename Ops::T>::TypeName();
        f.isNull = &Ops::IsNull;
        f.toValue = &Ops::ToValue;
        f.fromValue = &Ops::FromValue;
        f.toRow = &Ops::ToRow;
        f.fromRow = &Ops::FromRow;
        f.rowKind = Ops::RowKind();
        if (f.rowKind != FieldInfo::kNoRowKind) f.rowStorage = &Ops::RowStorage;
        f.debug = &Ops::Debug;
        if constexpr (!std::is_same_v<typename Ops::T, DateTime>) {
            f.toWire = &Ops::ToWire;
            f.fromWire = &Ops::FromWire;
            if constexpr (KeyedCodec<typename Ops::T>::kCopies) f.copyKeyed = &Ops::CopyKeyed;
            if constexpr (Ops::kPlain) {
                static_assert(std::is_trivially_copyable_v<typename Ops::T> && sizeof(typename Ops::T) <= 8);
                f.plainAt = &Ops::PlainAt;
                f.plainCopy = &Ops::CopyKeyed;
                f.plainSize = sizeof(typename Ops::T);
            }
        }
        f.wireToValue = f.toValue;
        f.wireFromValue = f.fromValue;
        info_.fields.push_back(std::move(f));
        return *this;
    }
    template <auto Member>
    ClassBuilder& Optional(std::string name, uint8_t code, std::string column = "") {
        return Field<Member>(std::move(name), code, std::move(column), true);
    }

    ClassInfo Build() {
        if (info_.base)
            for (const FieldInfo& f : info_.base->fields) info_.fields.push_back(f);
        serialization::IndexRowFields(info_);
        std::bitset<256> keys;
        info_.wireDirect = true;
        for (const FieldInfo& f : info_.fields) {
            if (f.code == 255 || keys.test(f.code)) info_.wireDirect = false;
            keys.set(f.code);
        }
        info_.keyedCopy = info_.wireDirect;
        for (const FieldInfo& f : info_.fields)
            if (!f.copyKeyed) info_.keyedCopy = false;
        return std::move(info_);
    }

private:
    ClassInfo info_;
};

}  // namespace korv
