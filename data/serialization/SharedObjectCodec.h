#pragma once
// Nested objects held by a pointer shared with other holders (std::shared_ptr<T>,
// T Serializable): they travel as one held by std::unique_ptr<T> does, a nested
// table or null; a received object becomes a new shared one. Included by the
// class tables whose fields are of this form.

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "data/serialization/Serializable.h"

namespace korv {

template <class T>
struct Codec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static const char* TypeName() { return Codec<std::unique_ptr<T>>::TypeName(); }
    static Value ToValue(const std::shared_ptr<T>& v) { return v ? serialization::SerializeObject(*v) : Value(); }
    static void FromValue(const Value& v, std::shared_ptr<T>& out) {
        std::unique_ptr<T> made;
        Codec<std::unique_ptr<T>>::FromValue(v, made);
        out = std::move(made);
    }
    static std::string Debug(const std::shared_ptr<T>& v, int level) { return serialization::ObjectToString(v.get(), level); }
};

template <class T>
struct WireCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static void Write(Bytes& out, const std::shared_ptr<T>& v, int depth) {
        if (v) serialization::WriteObjectWire(out, *v, depth);
        else detail::PutTag(out, Value::Kind::Null);
    }
    static void Read(BinaryReader& reader, int depth, std::shared_ptr<T>& out) {
        std::unique_ptr<T> made;
        WireCodec<std::unique_ptr<T>>::Read(reader, depth, made);
        out = std::move(made);
    }
};

// A copy of the object shared by the source becomes a new shared object, made
// with its share count in one allocation where it is of the declared class.
template <class T>
struct KeyedCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Serializable, T>>> {
    static constexpr bool kCopies = true;
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, serialization::KeyedCopy& state) {
        if (!from) return;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            const ClassInfo& declared = T::StaticClassInfo();
            const ClassInfo& info = serialization::KeyedClass(*from, declared, false, state);
            if (&info == &declared && declared.type && *declared.type == typeid(T)) {
                std::shared_ptr<T> made = std::make_shared<T>();
                serialization::CopyKeyedFieldsOf(info, *from, *made, state);
                to = std::move(made);
                return;
            }
        }
        std::unique_ptr<T> made;
        KeyedCodec<std::unique_ptr<T>>::CopyObject(*from, made, state);
        to = std::move(made);
    }
};

}  // namespace korv
