#pragma once
// Converts objects with keyed fields to protocol tables and row records and back.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/Value.h"
#include "data/serialization/ValuesMap.h"

namespace KorvaneServer::Utils {

class Serializer {
public:
    // Protocol key of the class id.
    static constexpr uint8_t KEY_TYPE = 255;

    // The row record's type byte.
    KORV_NESTED_ENUM(DataTypes, uint8_t, Integer = 0, String = 1, Bool = 2, IntArray = 3, Float = 4, DateTime = 5)

    // ---- protocol table ----
    // The table of one object; nullopt when no keyed field holds a value.
    static std::optional<korv::DataTable> ToData(const korv::Serializable& source);
    // Fills target's keyed fields from a table; a null table does nothing. A missing
    // required field throws InvalidDataException; a field whose value cannot be
    // converted (wrong kind, repeated dictionary key, unknown class id, a class id
    // of a class that is not the declared one) is logged and skipped.
    static void FromData(const korv::DataTable* data, korv::Serializable& target);
    static void FromData(const korv::DataTable& data, korv::Serializable& target) { FromData(&data, target); }
    // ---- protocol table as wire bytes (data/serialization/ValueWire.h) ----
    // Appends the wire form of ToData(source) without its tag (a null table as an
    // empty one) straight from the object: the same bytes, and the same errors.
    static void WriteWireTable(korv::Bytes& out, const korv::Serializable& source);
    // Fills target from a table's wire form (count and entries, no tag) that
    // korv::wire::SkipTableAt(reader, 1, budget) accepted, as FromData of the table those
    // bytes hold would, with the same errors and logs, without building the table.
    static void FromCheckedWireTable(std::span<const uint8_t> table, korv::Serializable& target);
    // Appends the wire form of SerializeValue(source) straight from its fields;
    // false, with nothing appended, where only the value tree gives the exact
    // outcome (a class that cannot be written directly, or any failure).
    static bool WriteValueWire(korv::Bytes& out, const korv::Serializable& source);
    // DeserializeValue(type, the value whose checked wire form the bytes hold),
    // read straight from the bytes, with its errors and logs.
    static std::unique_ptr<korv::Serializable> DeserializeValueWire(const korv::ClassInfo& type,
                                                                    std::span<const uint8_t> value);

    // An object as a value ready for a table: its table, with the class id under
    // KEY_TYPE when the class inherits the sendable marker (such an object with no
    // field to send is a table of the class id alone); Null for an object of a
    // marked class with nothing to send. Throws for an inherited-marker class that
    // uses KEY_TYPE itself or has no id; logs an error for an unmarked class.
    static korv::Value SerializeValue(const korv::Serializable& value);
    // A value of the declared class built from a received value (null for null);
    // the class id under key 255 picks a subclass.
    static std::unique_ptr<korv::Serializable> DeserializeValue(const korv::ClassInfo& type, const korv::Value& data);
    // The protocol's field list of an object's class; null throws "Source is null".
    static const std::vector<korv::FieldInfo>& GetFields(const korv::Serializable* source);

    // ---- class ids ----
    // The class-id registry is filled by RegisterSendableClasses() once, before its first use.
    // The class bound to an id; an unknown or unbound id throws KeyNotFoundException.
    static const korv::ClassInfo& GetClassTypeById(int id);
    // The id of a bound class, or -1.
    static int GetClassId(const korv::ClassInfo& type);
    // The fixed id of a class name in the protocol's class table (1 to 52), or -1.
    static int FixedClassId(const std::string& className);
    static const std::vector<std::string>& FixedClassNames();
    // Binds a class to the id its name has in the fixed table; throws ArgumentException for
    // a name not in it and InvalidOperationException when another class holds the id.
    static void RegisterClass(const korv::ClassInfo& type);
    // Binds a class (or null) to an id of the fixed table directly (tests); returns what
    // was bound there before.
    static const korv::ClassInfo* BindClassForTests(int id, const korv::ClassInfo* type);

    // ---- debug texts ----
    static std::string DataToString(const korv::DataTable* data);
    static std::string SerializableObjectToString(const korv::Serializable* object, int level);
    static std::string MakeSpaces(int level);

    // ---- row record ----
    // Row records hold the fields that have a column, in field order (own, then base).
    static void Save(const korv::Serializable& o, korv::BinaryWriter& writer);
    // Column name -> current value; a column field of a type rows cannot hold throws
    // NotSupportedException.
    static ValuesMap GetData(const korv::Serializable& o);
    // The type byte, then the value (a date-time as "yyyy-MM-dd HH:mm:ss").
    static void WriteValue(korv::BinaryWriter& writer, const korv::RowValue& value);
    static void Load(korv::Serializable& o, korv::BinaryReader& reader);
    // An unknown type byte throws InvalidDataException "Unexpected data type: <n>".
    static korv::RowValue ReadValue(korv::BinaryReader& reader);
    // The value of a type byte already read.
    static korv::RowValue ReadValue(korv::BinaryReader& reader, uint8_t type);
    // Every column field must be in the map (InvalidDataException otherwise); a value of
    // another kind than the field's throws ArgumentException. Extra names are ignored.
    static void SetData(korv::Serializable& o, const ValuesMap& map);

    // Reads row records, as Load does, each value straight into its field. Within a
    // file the columns come in the same order from record to record, so the reader
    // expects each entry's column where the record before had it (the first record
    // in field order, as records are written) and looks the name up only when it
    // differs. One reader serves the records of one file.
    class RowReader {
    public:
        RowReader();
        ~RowReader();
        RowReader(RowReader&&) noexcept;
        RowReader& operator=(RowReader&&) noexcept;
        void Load(korv::Serializable& o, korv::BinaryReader& reader);

    private:
        struct State;
        std::unique_ptr<State> state_;
    };
};

// Binds every sendable class of the game to its id. Defined beside the
// protocol, where all of them are known; the serializer calls it once.
void RegisterSendableClasses();

}  // namespace KorvaneServer::Utils
