#include "data/serialization/Value.h"

#include "core/Numbers.h"

namespace korv {

namespace {

bool HoldsValues(const Value& v) {
    if (auto* array = v.As<ObjectArray>()) return !array->empty();
    if (auto* table = std::get_if<Box<DataTable>>(&v.GetStorage())) return *table && !(*table)->empty();
    if (auto* dict = std::get_if<Box<ValueDictionary>>(&v.GetStorage())) return *dict && !(*dict)->entries.empty();
    return false;
}

}  // namespace

void Value::DestroyNested() {
    if (!HoldsNested()) return;
    std::vector<Value> pending;
    TakeNested(pending);
    while (!pending.empty()) {
        Value next = std::move(pending.back());
        pending.pop_back();
        next.TakeNested(pending);
    }
}

void Value::CopyFrom(const Value& other) {
    // Containers of scalars copy at once; their elements hold no values.
    if (other.HoldsNested()) CopyNested(other);
    else v_ = other.v_;
}

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Value::CopyNested(const Value& source) {
    struct Copy {
        const Value* from;
        Value* to;
    };
    std::vector<Copy> pending{{&source, this}};
    while (!pending.empty()) {
        const Copy next = pending.back();
        pending.pop_back();
        const Storage& from = next.from->v_;
        Storage& to = next.to->v_;
        if (!next.from->HoldsNested()) {
            to = from;
        } else if (auto* array = std::get_if<ObjectArray>(&from)) {
            auto& copy = to.emplace<ObjectArray>(array->size());
            for (size_t i = 0; i < array->size(); ++i) pending.push_back({&(*array)[i], &copy[i]});
        } else if (auto* table = std::get_if<Box<DataTable>>(&from)) {
            auto& copy = to.emplace<Box<DataTable>>((*table)->WithDefaultValues());
            auto element = copy->begin();
            for (const auto& [key, value] : **table) pending.push_back({&value, &(element++)->second});
        } else if (auto* dict = std::get_if<Box<ValueDictionary>>(&from)) {
            const auto& entries = (*dict)->entries;
            auto& copy = to.emplace<Box<ValueDictionary>>();
            copy->entries.resize(entries.size());
            for (size_t i = 0; i < entries.size(); ++i) {
                pending.push_back({&entries[i].first, &copy->entries[i].first});
                pending.push_back({&entries[i].second, &copy->entries[i].second});
            }
        }
    }
}

bool Value::HoldsNested() const {
    if (auto* array = std::get_if<ObjectArray>(&v_)) {
        for (const Value& element : *array)
            if (HoldsValues(element)) return true;
    } else if (auto* table = std::get_if<Box<DataTable>>(&v_)) {
        if (*table)
            for (const auto& [key, element] : **table)
                if (HoldsValues(element)) return true;
    } else if (auto* dict = std::get_if<Box<ValueDictionary>>(&v_)) {
        if (*dict)
            for (const auto& [key, element] : (*dict)->entries)
                if (HoldsValues(key) || HoldsValues(element)) return true;
    }
    return false;
}

void Value::TakeNested(std::vector<Value>& pending) {
    auto take = [&pending](Value& element) {
        if (HoldsValues(element)) pending.push_back(std::move(element));
    };
    if (auto* array = std::get_if<ObjectArray>(&v_)) {
        for (Value& element : *array) take(element);
        array->clear();
    } else if (auto* table = std::get_if<Box<DataTable>>(&v_)) {
        if (!*table) return;
        for (auto& [key, element] : **table) take(element);
        (*table)->Clear();
    } else if (auto* dict = std::get_if<Box<ValueDictionary>>(&v_)) {
        if (!*dict) return;
        for (auto& [key, element] : (*dict)->entries) {
            take(key);
            take(element);
        }
        (*dict)->entries.clear();
    }
}

const char* Value::TypeName() const {
    switch (GetKind()) {
        case Kind::Null: return "Null";
        case Kind::Bool: return "Boolean";
        case Kind::Byte: return "Byte";
        case Kind::Short: return "Int16";
        case Kind::Int: return "Int32";
        case Kind::Long: return "Int64";
        case Kind::Float: return "Single";
        case Kind::Double: return "Double";
        case Kind::String: return "String";
        case Kind::BoolArray: return "Boolean[]";
        case Kind::ByteArray: return "Byte[]";
        case Kind::ShortArray: return "Int16[]";
        case Kind::IntArray: return "Int32[]";
        case Kind::LongArray: return "Int64[]";
        case Kind::FloatArray: return "Single[]";
        case Kind::DoubleArray: return "Double[]";
        case Kind::Array: return "Object[]";
        case Kind::Table: return "Hashtable";
        case Kind::Dictionary: return "Dictionary";
    }
    return "Object";
}

std::string Value::ToString() const {
    switch (GetKind()) {
        case Kind::Null: return "";
        case Kind::Bool: return BoolToString(*As<bool>());
        case Kind::Byte: return IntToString(*As<uint8_t>());
        case Kind::Short: return IntToString(*As<int16_t>());
        case Kind::Int: return IntToString(*As<int32_t>());
        case Kind::Long: return IntToString(*As<int64_t>());
        case Kind::Float: return FloatToString(*As<float>());
        case Kind::Double: return DoubleToString(*As<double>());
        case Kind::String: return *As<std::string>();
        case Kind::Table: return "System.Collections.Hashtable";
        case Kind::Dictionary: return "System.Collections.Generic.Dictionary`2[System.Object,System.Object]";
        default: return std::string("System.") + TypeName();
    }
}

}  // namespace korv
