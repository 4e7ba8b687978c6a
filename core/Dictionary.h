#pragma once
// Ordered dictionary and set.
//
// Enumeration follows insertion order; a replaced key keeps its place. A removed
// entry's slot goes onto a free list, and the next insertion takes the slot freed
// last, so after removals new keys appear where the removed ones stood (entries
// array plus free list). Many results of the game depend on this order, so use
// these types for anything whose order can be observed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Exceptions.h"

namespace korv {

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
public:
    using value_type = std::pair<const K, V>;

private:
    struct Slot {
        std::optional<value_type> entry;
        int nextFree = -1;
    };

    template <bool Const>
    class Iter {
        using SlotVec = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;
        SlotVec* slots_ = nullptr;
        size_t index_ = 0;
        void Skip() {
            while (index_ < slots_->size() && !(*slots_)[index_].entry) ++index_;
        }

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Dictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iter() = default;
        Iter(SlotVec* slots, size_t index) : slots_(slots), index_(index) { Skip(); }
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& other) : slots_(other.slots_), index_(other.index_) {}
        reference operator*() const { return *(*slots_)[index_].entry; }
        pointer operator->() const { return &*(*slots_)[index_].entry; }
        Iter& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter copy = *this;
            ++*this;
            return copy;
        }
        bool operator==(const Iter& other) const { return index_ == other.index_; }
        bool operator!=(const Iter& other) const { return index_ != other.index_; }
        friend class Iter<true>;
        friend class Dictionary;
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    Dictionary() = default;
    Dictionary(std::initializer_list<std::pair<K, V>> init) {
        for (const auto& [k, v] : init) Add(k, v);
    }
    Dictionary(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) {
            Dictionary copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Dictionary& operator=(Dictionary&&) noexcept = default;

    size_t Count() const { return count_; }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    bool ContainsKey(const K& key) const { return Locate(key) >= 0; }
    // Makes room for count entries in all.
    void Reserve(size_t count) {
        slots_.reserve(count);
        if (count > kLinearSlots && BucketsFor(count) > buckets_.size()) Rehash(BucketsFor(count));
    }

    // Adds a new key; a key already present is an error (as the original runtime's Add).
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
        Insert(key, std::move(value));
    }

    // Adds or replaces; a replaced key keeps its place.
    void Set(const K& key, V value) {
        if (!buckets_.empty() && BucketsFor(count_ + 1) <= buckets_.size()) {
            // One probe finds the key or the empty bucket a new entry takes.
            size_t b = Home(key);
            for (int slot; (slot = buckets_[b]) >= 0; b = (b + 1) & Mask())
                if (Eq{}(slots_[slot].entry->first, key)) {
                    slots_[slot].entry->second = std::move(value);
                    return;
                }
            buckets_[b] = NewSlot(key, std::move(value));
            return;
        }
        const int slot = Locate(key);
        if (slot >= 0) {
            slots_[slot].entry->second = std::move(value);
            return;
        }
        Insert(key, std::move(value));
    }

    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }

    // The indexer: adds a default value when the key is absent.
    V& operator[](const K& key) {
        const int slot = Locate(key);
        if (slot >= 0) return slots_[slot].entry->second;
        return Insert(key, V{});
    }

    // Throws KeyNotFoundException for an absent key (the indexer's read form).
    const V& At(const K& key) const {
        const int slot = Locate(key);
        if (slot < 0) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return slots_[slot].entry->second;
    }
    V& At(const K& key) {
        const int slot = Locate(key);
        if (slot < 0) throw KeyNotFoundException("The given key was not present in the dictionary.");
        return slots_[slot].entry->second;
    }

    // Pointer to the value, or null when absent.
    const V* Find(const K& key) const {
        const int slot = Locate(key);
        return slot < 0 ? nullptr : &slots_[slot].entry->second;
    }
    V* Find(const K& key) {
        const int slot = Locate(key);
        return slot < 0 ? nullptr : &slots_[slot].entry->second;
    }

    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        out = *v;
        return true;
    }

    // Value or a default when absent.
    V GetValueOrDefault(const K& key, V fallback = V{}) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }

    bool Remove(const K& key) {
        const int slot = Locate(key);
        if (slot < 0) return false;
        if (!buckets_.empty()) Unindex(slot);
        --count_;
        slots_[slot].entry.reset();
        slots_[slot].nextFree = freeList_;
        freeList_ = slot;
        return true;
    }

    void Clear() {
        buckets_.clear();
        slots_.clear();
        freeList_ = -1;
        count_ = 0;
    }
    void clear() { Clear(); }

    // The same keys in the same slots, so that the copy enumerates and reuses
    // freed slots as this one does, each with a default value.
    Dictionary WithDefaultValues() const {
        Dictionary copy;
        copy.slots_.resize(slots_.size());
        for (size_t at = 0; at < slots_.size(); ++at) {
            copy.slots_[at].nextFree = slots_[at].nextFree;
            if (slots_[at].entry) copy.slots_[at].entry.emplace(slots_[at].entry->first, V{});
        }
        copy.buckets_ = buckets_;
        copy.freeList_ = freeList_;
        copy.count_ = count_;
        return copy;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& kv : *this) keys.push_back(kv.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(Count());
        for (const auto& kv : *this) values.push_back(kv.second);
        return values;
    }

    iterator begin() { return iterator(&slots_, 0); }
    iterator end() { return iterator(&slots_, slots_.size()); }
    const_iterator begin() const { return const_iterator(&slots_, 0); }
    const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

    // Equality as sequences: same entries in the same order.
    bool operator==(const Dictionary& other) const {
        if (Count() != other.Count()) return false;
        auto a = begin();
        auto b = other.begin();
        for (; a != end(); ++a, ++b) {
            if (!(a->first == b->first) || !(a->second == b->second)) return false;
        }
        return true;
    }

private:
    // Stores a new entry in the free slot first used, else at the end; not indexed yet.
    int NewSlot(const K& key, V value) {
        int slot;
        if (freeList_ >= 0) {
            slot = freeList_;
            freeList_ = slots_[slot].nextFree;
            slots_[slot].nextFree = -1;
        } else {
            slot = static_cast<int>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(key, std::move(value));
        ++count_;
        return slot;
    }

    V& Insert(const K& key, V value) {
        const int slot = NewSlot(key, std::move(value));
        if (!buckets_.empty()) {
            if (BucketsFor(count_) > buckets_.size()) Rehash(buckets_.size() * 2);
            else Place(slot);
        } else if (slots_.size() > kLinearSlots) {
            Rehash(BucketsFor(slots_.size()));
        }
        return slots_[slot].entry->second;
    }

    // The slot of a key, or -1. A small dictionary is searched slot by slot; the
    // hash index exists only once the slots outgrow that.
    int Locate(const K& key) const {
        if (buckets_.empty()) {
            for (int at = 0; at < static_cast<int>(slots_.size()); ++at)
                if (slots_[at].entry && Eq{}(slots_[at].entry->first, key)) return at;
            return -1;
        }
        for (size_t b = Home(key);; b = (b + 1) & Mask()) {
            const int slot = buckets_[b];
            if (slot < 0) return -1;
            if (Eq{}(slots_[slot].entry->first, key)) return slot;
        }
    }

    // The index: open addressing with linear probing, each bucket the slot
    // number of an entry or -1, at most half the buckets in use.
    static size_t BucketsFor(size_t count) {
        size_t buckets = 16;
        while (buckets < count * 2) buckets *= 2;
        return buckets;
    }
    size_t Mask() const { return buckets_.size() - 1; }
    size_t Home(const K& key) const {
        const uint64_t hash = static_cast<uint64_t>(Hash{}(key));
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
            // Keys that count up stay side by side (as table ids do), while the
            // folded-in higher bits spread keys that share their low bits.
            return static_cast<size_t>(hash ^ (hash >> 7) ^ (hash >> 17) ^ (hash >> 31)) & Mask();
        } else {
            // Fibonacci hashing spreads plain hashes that share low bits.
            return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
        }
    }
    void Place(int slot) {
        size_t b = Home(slots_[slot].entry->first);
        while (buckets_[b] >= 0) b = (b + 1) & Mask();
        buckets_[b] = slot;
    }
    void Rehash(size_t buckets) {
        buckets_.assign(buckets, -1);
        for (int at = 0; at < static_cast<int>(slots_.size()); ++at)
            if (slots_[at].entry) Place(at);
    }
    // Takes a slot out of the index, moving later entries of its probe run back
    // into the gap so that no lookup stops short.
    void Unindex(int slot) {
        size_t gap = Home(slots_[slot].entry->first);
        while (buckets_[gap] != slot) gap = (gap + 1) & Mask();
        for (size_t b = (gap + 1) & Mask(); buckets_[b] >= 0; b = (b + 1) & Mask()) {
            const size_t home = Home(slots_[buckets_[b]].entry->first);
            // The entry at b may fill the gap when its home does not lie in (gap, b].
            const bool between = gap < b ? (home > gap && home <= b) : (home > gap || home <= b);
            if (!between) {
                buckets_[gap] = buckets_[b];
                gap = b;
            }
        }
        buckets_[gap] = -1;
    }

    static constexpr size_t kLinearSlots = std::is_arithmetic_v<K> || std::is_enum_v<K> ? 32 : 8;

    std::vector<Slot> slots_;
    std::vector<int> buckets_;
    int freeList_ = -1;
    size_t count_ = 0;
};

// Ordered set with the same slot reuse as Dictionary.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class HashSet {
    struct Unit {
        bool operator==(const Unit&) const { return true; }
    };
    using Map = Dictionary<T, Unit, Hash, Eq>;

public:
    class const_iterator {
        typename Map::const_iterator it_;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;
        const_iterator() = default;
        explicit const_iterator(typename Map::const_iterator it) : it_(it) {}
        const T& operator*() const { return it_->first; }
        const T* operator->() const { return &it_->first; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }
        bool operator!=(const const_iterator& o) const { return it_ != o.it_; }
    };
    using iterator = const_iterator;

    HashSet() = default;
    HashSet(std::initializer_list<T> init) {
        for (const auto& v : init) Add(v);
    }

    bool Add(const T& value) { return map_.TryAdd(value, Unit{}); }
    bool Contains(const T& value) const { return map_.ContainsKey(value); }
    bool Remove(const T& value) { return map_.Remove(value); }
    void Clear() { map_.Clear(); }
    size_t Count() const { return map_.Count(); }
    size_t size() const { return map_.Count(); }
    bool empty() const { return map_.empty(); }

    const_iterator begin() const { return const_iterator(map_.begin()); }
    const_iterator end() const { return const_iterator(map_.end()); }

    bool operator==(const HashSet& other) const { return map_ == other.map_; }

private:
    Map map_;
};

}  // namespace korv
