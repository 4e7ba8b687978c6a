#pragma once
// What the serializer's two protocol paths share: objects to and from value
// tables (Serializer.cpp) and straight to and from wire bytes (SerializerWire.cpp)
// check, refuse and log alike.

#include <exception>
#include <memory>
#include <string>

#include "data/serialization/ObjectBudget.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/Value.h"

namespace KorvaneServer::Utils::protocol {

// Nested objects are converted by recursion; it stops at the depth that values
// from the network can have, so that no object exhausts the stack.
class NestingGuard {
public:
    NestingGuard() {
        if (tDepth >= kMaxDepth) [[unlikely]]
            FailTooDeep();
        ++tDepth;
    }
    ~NestingGuard() { --tDepth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    static constexpr int kMaxDepth = 64;
    [[noreturn]] static void FailTooDeep();
    static constinit inline thread_local int tDepth = 0;  // the objects being converted on this thread
};

// The errors logged for an object of a class without the sendable marker.
void LogNotSendable(const korv::ClassInfo& type);
inline void LogIfNotSendable(const korv::ClassInfo& type) {
    if (!type.IsSendable()) [[unlikely]]
        LogNotSendable(type);
}
void LogNotSendableOnSend(const korv::ClassInfo& type);
// The class a received table asks for: the declared one, or the one its class
// id (the value under the class-id key, or null) names.
const korv::ClassInfo& ResolveClass(const korv::ClassInfo& declared, const korv::Value* idValue);
// The same for a class id received as an int.
const korv::ClassInfo& ResolveClassId(const korv::ClassInfo& declared, int32_t id);
// An object of a class to be built from a received table; abstract classes throw.
[[noreturn]] void FailAbstract(const korv::ClassInfo& actual);
// It is charged to the thread's object budget first.
inline std::unique_ptr<korv::Serializable> Create(const korv::ClassInfo& actual) {
    if (!actual.create) [[unlikely]]
        FailAbstract(actual);
    korv::serialization::ObjectBudget::Charge(actual);
    return actual.create();
}
// An object held by value cannot become a subclass.
void CheckHeldByValue(const korv::ClassInfo& declared, const korv::ClassInfo& actual);
[[noreturn]] void ThrowMissingField(const korv::FieldInfo& field);
// The error logged for a received value a field could not take: the value's
// text, the whole table's and the failure's.
void LogUnsetField(const korv::ClassInfo& info, const korv::FieldInfo& field, const std::string& valueText,
                   const std::string& dataText, const std::exception& failure);

}  // namespace KorvaneServer::Utils::protocol
