// Protocol tables: objects to byte-keyed tables and back.

#include "data/serialization/Serializer.h"

#include "core/Log.h"
#include "data/serialization/SerializerProtocol.h"

namespace KorvaneServer::Utils {
using korv::ClassInfo;
using korv::DataTable;
using korv::FieldInfo;
using korv::SendableMarker;
using korv::Serializable;
using korv::Value;

namespace protocol {

namespace {
const std::string kNotSendableTail =
    ", but is not marked as 'Sendable'. Are you sure you have marked all required fields for serialization?";
}  // namespace

void NestingGuard::FailTooDeep() {
    throw korv::InvalidDataException("Serializer: objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
}

void LogNotSendable(const ClassInfo& type) { Log::Error("Class " + type.name + " is deserialized" + kNotSendableTail); }

void LogNotSendableOnSend(const ClassInfo& type) {
    Log::Error("Class " + type.name + " is serialized" + kNotSendableTail);
}

const ClassInfo& ResolveClass(const ClassInfo& declared, const Value* idValue) {
    if (!idValue || idValue->IsNull()) return declared;
    int32_t id = 0;
    if (!korv::detail::Widen(*idValue, id)) korv::serialization::ThrowCast(*idValue, "Int32");
    return ResolveClassId(declared, id);
}

namespace {
[[noreturn, gnu::noinline, gnu::cold]] void FailNotSubclass(const ClassInfo& declared, const ClassInfo& received,
                                                            int32_t id) {
    throw korv::InvalidCastException("Received class id " + std::to_string(id) + " names class " + received.fullName +
                                     ", which is not a " + declared.fullName);
}
}  // namespace

const ClassInfo& ResolveClassId(const ClassInfo& declared, int32_t id) {
    const ClassInfo& received = Serializer::GetClassTypeById(id);
    if (!received.IsSubclassOf(declared)) [[unlikely]]
        FailNotSubclass(declared, received, id);
    return received;
}

void FailAbstract(const ClassInfo& actual) {
    throw korv::InvalidOperationException("Serializer: cannot create an object of abstract class " + actual.fullName);
}

void CheckHeldByValue(const ClassInfo& declared, const ClassInfo& actual) {
    if (&actual != &declared)
        throw korv::InvalidCastException("Received class id names class " + actual.fullName +
                                         ", but the field holds a " + declared.fullName + " by value");
}

void ThrowMissingField(const FieldInfo& field) {
    throw korv::InvalidDataException("Recieved data does not contain required field: " + field.name +
                                     "(Code=" + std::to_string(field.code) + ")");
}

void LogUnsetField(const ClassInfo& info, const FieldInfo& field, const std::string& valueText,
                   const std::string& dataText, const std::exception& failure) {
    Log::Error("Unable to set deserialized value: class=" + info.name + ", field=" + field.name + ", value=" +
               valueText + ". " + dataText + "\n" + Log::ToString(failure));
}

}  // namespace protocol

namespace {

const DataTable& TableOf(const Value& data, const ClassInfo& declared) {
    const DataTable* table = data.As<DataTable>();
    if (!table) korv::serialization::ThrowCast(data, declared.name.c_str());
    return *table;
}

}  // namespace

std::optional<DataTable> Serializer::ToData(const Serializable& source) {
    std::optional<DataTable> table;
    for (const FieldInfo& field : source.GetClassInfo().fields) {
        if (field.isNull(source)) continue;
        if (!table) {
            table.emplace();
            table->Reserve(source.GetClassInfo().fields.size());
        }
        // A later field with the same code overwrites an earlier one.
        table->Set(field.code, field.toValue(source));
    }
    return table;
}

void Serializer::FromData(const DataTable* data, Serializable& target) {
    if (!data) return;
    static const Value kNull;
    const ClassInfo& info = target.GetClassInfo();
    for (const FieldInfo& field : info.fields) {
        const Value* entry = data->Find(field.code);
        const bool missing = !entry || entry->IsNull();
        if (missing && !field.isOptional) protocol::ThrowMissingField(field);
        try {
            field.fromValue(target, missing ? kNull : *entry);
        } catch (const korv::serialization::ObjectBudgetExceeded&) {
            throw;  // the whole message is refused
        } catch (const std::exception& e) {
            protocol::LogUnsetField(info, field, entry ? entry->ToString() : std::string(), DataToString(data), e);
        }
    }
}

Value Serializer::SerializeValue(const Serializable& value) {
    protocol::NestingGuard nesting;
    const ClassInfo& info = value.GetClassInfo();
    std::optional<DataTable> table = ToData(value);
    switch (info.marker) {
        case SendableMarker::Own:
            break;
        case SendableMarker::Inherited: {
            if (table && table->ContainsKey(KEY_TYPE))
                throw korv::InvalidOperationException("Serializer: Class " + info.name +
                                                      " is using reserved data key: " + std::to_string(KEY_TYPE));
            int id = GetClassId(info);
            if (id < 0)
                throw korv::InvalidOperationException("Not found id for class " + info.fullName +
                                                      ", check Serializer static constructor!");
            // An object with no field to send still carries its class id, so that the
            // receiver builds the right class.
            if (!table) table.emplace();
            table->Set(KEY_TYPE, Value(static_cast<int32_t>(id)));
            break;
        }
        case SendableMarker::None:
            protocol::LogNotSendableOnSend(info);
            break;
    }
    return table ? Value(std::move(*table)) : Value();
}

std::unique_ptr<Serializable> Serializer::DeserializeValue(const ClassInfo& type, const Value& data) {
    if (data.IsNull()) return nullptr;
    protocol::NestingGuard nesting;
    protocol::LogIfNotSendable(type);
    const DataTable& table = TableOf(data, type);
    const ClassInfo& actual = protocol::ResolveClass(type, table.Find(KEY_TYPE));
    std::unique_ptr<Serializable> object = protocol::Create(actual);
    FromData(&table, *object);
    return object;
}

const std::vector<FieldInfo>& Serializer::GetFields(const Serializable* source) {
    if (!source) throw korv::ArgumentNullException("Source is null");
    return source->GetClassInfo().fields;
}

}  // namespace KorvaneServer::Utils

namespace korv::serialization {
using KorvaneServer::Utils::Serializer;

Value SerializeObject(const Serializable& object) { return Serializer::SerializeValue(object); }

std::unique_ptr<Serializable> DeserializeObject(const ClassInfo& declared, const Value& data) {
    return Serializer::DeserializeValue(declared, data);
}

void FillObject(Serializable& target, const ClassInfo& declared, const Value& data) {
    if (data.IsNull()) return;
    namespace protocol = KorvaneServer::Utils::protocol;
    protocol::NestingGuard nesting;
    protocol::LogIfNotSendable(declared);
    const DataTable& table = KorvaneServer::Utils::TableOf(data, declared);
    // A class id naming any other class than the declared one is a failed conversion.
    protocol::CheckHeldByValue(declared, protocol::ResolveClass(declared, table.Find(Serializer::KEY_TYPE)));
    Serializer::FromData(&table, target);
}

void ThrowCast(const Value& from, const char* to) {
    throw InvalidCastException(std::string("Unable to cast object of type '") + from.TypeName() + "' to type '" + to +
                               "'.");
}

}  // namespace korv::serialization
