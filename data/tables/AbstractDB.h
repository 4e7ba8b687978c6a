#pragma once
// The generic design table: one static set of rows per table class, keyed by
// id, kept in file order, filled from the table's file and written back to it.
//
// A table class derives from AbstractDB<ItsOwnClass, ItsRowClass> and gives its
// name without namespace and its table name and version:
//
//   class LanguagesDB : public AbstractDB<LanguagesDB, LanguageData> {
//   public:
//       static constexpr std::string_view CLASS_NAME = "LanguagesDB";
//       std::string GetTableName() override { return "languages"; }
//       int32_t GetVersion() override { return 1; }
//   };
//
// A class outside KorvaneServer::GameData also declares its dotted NAMESPACE.

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Dictionary.h"
#include "core/Exceptions.h"
#include "data/serialization/BinaryReader.h"
#include "data/serialization/BinaryWriter.h"
#include "data/serialization/Serializer.h"
#include "data/tables/IDatabase.h"
#include "data/tables/TableFile.h"

namespace KorvaneServer::GameData {

// The rows of a table in table order, as const pointers.
template <class DataType>
class RowsView {
    using Map = korv::Dictionary<int32_t, std::unique_ptr<DataType>>;

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = const DataType*;
        using difference_type = std::ptrdiff_t;
        using reference = const DataType*;
        using pointer = void;

        iterator() = default;
        explicit iterator(typename Map::const_iterator it) : it_(it) {}
        const DataType* operator*() const { return it_->second.get(); }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) {
            iterator copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const iterator& other) const { return it_ == other.it_; }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }

    private:
        typename Map::const_iterator it_;
    };

    explicit RowsView(const Map& map) : map_(&map) {}
    iterator begin() const { return iterator(map_->begin()); }
    iterator end() const { return iterator(map_->end()); }
    size_t size() const { return map_->Count(); }
    bool empty() const { return map_->empty(); }

private:
    const Map* map_;
};

template <class ThisType, class DataType>
class AbstractDB : public IDatabase {
public:
    // The dotted namespace of the table classes, for messages.
    static constexpr std::string_view NAMESPACE = "KorvaneServer.GameData";

    // The table's singleton, created on first use.
    static ThisType& Instance() {
        static ThisType instance;
        return instance;
    }

    // All rows, in table order.
    static RowsView<DataType> Iterator() { return RowsView<DataType>(_items); }

    std::vector<const DataType*> GetAll() { return std::vector<const DataType*>(Iterator().begin(), Iterator().end()); }

    // The row of an id; an absent id throws KeyNotFoundException.
    static const DataType* Get(int32_t id) {
        const DataType* row = TryGet(id);
        if (!row)
            throw korv::KeyNotFoundException(DataType::StaticClassInfo().fullName + " not found in DB with id=" +
                                             std::to_string(id));
        return row;
    }

    // The row of an id, or null.
    static const DataType* TryGet(int32_t id) {
        const auto* row = _items.Find(id);
        return row ? row->get() : nullptr;
    }

    static bool IsItemExists(int32_t id) { return _items.ContainsKey(id); }
    static bool Contains(int32_t id) { return IsItemExists(id); }
    static int32_t Count() { return static_cast<int32_t>(_items.Count()); }

    // The table class's name without namespace, which is also its file name.
    static std::string GetFile() { return std::string(ThisType::CLASS_NAME); }
    // The table class's name with its namespace.
    static std::string FullName() { return std::string(ThisType::NAMESPACE) + "." + GetFile(); }

    std::string GetFileName() override { return GetFile(); }

    // The version a file of this table must have.
    virtual int32_t GetVersion() = 0;

    void Clear() override {
        // The rows stay alive until OnClear has dropped the indexes that point at them.
        auto rows = std::move(_items);
        auto replaced = std::move(_replaced);
        _items.Clear();
        _replaced.clear();
        OnClear();
    }

    // Adds one row from the named values of a design-table row (every column of
    // the row class must be present).
    void AddItem(const ValuesMap& map) override {
        auto row = std::make_unique<DataType>();
        row->SetData(map);
        Store(std::move(row));
    }

    void Save(korv::Stream& stream) override {
        korv::BinaryWriter writer(stream);
        TableFile::WriteHeader(writer, GetVersion());
        writer.Write(Count());
        for (const DataType* row : Iterator()) row->Save(writer);
    }

    // Reads the table's file into the table without emptying it first.
    void Load(korv::Stream& stream) override {
        ReadRows(stream, [this](std::unique_ptr<DataType> row) { Store(std::move(row)); },
                 [](int32_t count) { _items.Reserve(_items.Count() + static_cast<size_t>(count)); });
    }

    // A row class with checks of its own declares `void Validate() const`, which
    // throws naming the column; the table adds its name and the row's id.
    void Validate() override {
        if constexpr (requires(const DataType& row) { row.Validate(); }) {
            for (const DataType* row : Iterator()) {
                try {
                    row->Validate();
                } catch (const korv::Exception& e) {
                    throw korv::InvalidDataException(GetTableName() + ": row id=" + std::to_string(row->id) + ": " +
                                                     e.what());
                }
            }
        }
    }

    // Reads a file of this table into a list of rows, leaving the table as it is.
    static std::vector<std::unique_ptr<DataType>> ParseFile(korv::Stream& stream) {
        std::vector<std::unique_ptr<DataType>> rows;
        ReadRows(stream, [&rows](std::unique_ptr<DataType> row) { rows.push_back(std::move(row)); },
                 [&rows](int32_t count) { rows.reserve(static_cast<size_t>(count)); });
        return rows;
    }

protected:
    // Called for every row added; tables build their secondary indexes here.
    virtual void ItemAdded(DataType& item) { (void)item; }
    // Called when the table is cleared; tables drop those indexes here.
    virtual void OnClear() {}

private:
    template <class OnRow, class OnCount>
    static void ReadRows(korv::Stream& stream, OnRow&& onRow, OnCount&& onCount) {
        korv::BinaryReader reader(stream);
        TableFile::ReadHeader(reader, FullName(), Instance().GetVersion());
        int32_t count = TableFile::ReadRowCount(reader, FullName());
        // Only a count checked against the bytes there are makes room ahead.
        if (reader.Remaining() != SIZE_MAX) onCount(count);
        KorvaneServer::Utils::Serializer::RowReader rows;
        for (int32_t i = 0; i < count; ++i) {
            auto row = std::make_unique<DataType>();
            rows.Load(*row, reader);
            onRow(std::move(row));
        }
    }

    // A row with an id already present takes the earlier row's place. The
    // earlier row is kept until the table is cleared, since an index built by
    // ItemAdded may still point at it.
    void Store(std::unique_ptr<DataType> row) {
        DataType& added = *row;
        std::unique_ptr<DataType>& stored = _items[added.id];
        if (stored) _replaced.push_back(std::exchange(stored, std::move(row)));
        else stored = std::move(row);
        ItemAdded(added);
    }

    static inline korv::Dictionary<int32_t, std::unique_ptr<DataType>> _items;
    static inline std::vector<std::unique_ptr<DataType>> _replaced;
};

}  // namespace KorvaneServer::GameData
