#include "data/serialization/Value.h"

#include "core/Numbers.h"

namespace korv {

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
