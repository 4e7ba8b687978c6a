#pragma once
// An index of a checked wire input's tables (ValueWire.h): the check notes where
// each table's entries start, and the object readers of the checked bytes take
// them from the index instead of walking each table again (a nested table is
// otherwise walked once for every table around it).

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "data/serialization/BinaryReader.h"
#include "data/serialization/Serializable.h"
#include "data/serialization/ValueWire.h"

namespace korv::wire {

// Where the entries of every table of one checked input start, filled while
// the input is checked. Its room is kept for the thread's next input.
class TableIndex {
public:
    // An entry's key and where its tagged value starts, from the input's start.
    struct Entry {
        uint8_t key;
        uint32_t offset;
    };
    // A table: where its count starts and where it ends, from the input's start,
    // and its entries, in input order.
    struct Table {
        uint32_t at;
        uint32_t end;
        uint32_t first;
        uint32_t count;
    };

    TableIndex();
    ~TableIndex();
    TableIndex(const TableIndex&) = delete;
    TableIndex& operator=(const TableIndex&) = delete;

    // Whether the index was filled by a whole check of exactly these bytes.
    bool Describes(std::span<const uint8_t> input) const {
        return complete_ && input.data() == input_.data() && input.size() == input_.size();
    }
    std::span<const uint8_t> Input() const { return input_; }
    // The table whose count starts at the byte, or null.
    const Table* TableAt(const uint8_t* count) const {
        // Readers mostly ask for the table after the last one found.
        if (next_ < tables_.size() && input_.data() + tables_[next_].at == count) [[likely]]
            return &tables_[next_++];
        return SearchTableAt(count);
    }
    const Entry* EntriesOf(const Table& table) const { return entries_.data() + table.first; }

private:
    friend class TableRecording;
    friend class TableWriting;
    // The room of the thread's indexes no longer in use.
    struct Room {
        std::vector<Table> tables;
        std::vector<Entry> entries;
    };
    static std::vector<Room>& KeptRoom();
    const Table* SearchTableAt(const uint8_t* count) const;
    // Starts a new listing of the input's tables (their room kept).
    void Restart(std::span<const uint8_t> input) {
        tables_.clear();
        usedEntries_ = 0;
        next_ = 0;
        complete_ = false;
        input_ = input;
    }

    std::span<const uint8_t> input_;
    bool complete_ = false;
    std::vector<Table> tables_;  // in input order
    std::vector<Entry> entries_;  // the first usedEntries_ are the input's
    size_t usedEntries_ = 0;
    mutable size_t next_ = 0;  // where the next look-up starts: readers mostly go in input order
};

// SkipValue of a whole in-memory input (the reader at its start) that also fills
// the index with the input's tables; the index describes the input only when the
// check accepted it and it was read to its end.
void SkipValue(BinaryReader& reader, ElementBudget& budget, TableIndex& index);
// SkipTableAt at depth 1 of a whole in-memory input (the reader at its start),
// filling the index as SkipValue with an index does.
void SkipTableAt(BinaryReader& reader, ElementBudget& budget, TableIndex& index);

}  // namespace korv::wire

namespace korv::serialization {

// Serializer::WriteValueWire into empty bytes that also fills the index with the
// tables the direct writer makes, so that a read of the bytes needs no walk of
// them: the index describes the bytes only when the writer wrote them all.
bool WriteValueWire(Bytes& out, const Serializable& source, wire::TableIndex& index);
// Serializer::DeserializeValueWire of bytes the index describes, the tables'
// entries taken from it (an index of other bytes is not used).
std::unique_ptr<Serializable> DeserializeValueWire(const ClassInfo& type, std::span<const uint8_t> value,
                                                   const wire::TableIndex& index);
// Serializer::FromCheckedWireTable of a table the index describes, likewise.
void FromCheckedWireTable(std::span<const uint8_t> table, Serializable& target, const wire::TableIndex& index);

}  // namespace korv::serialization
