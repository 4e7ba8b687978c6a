#pragma once
// Secondary indexes that group a table's rows by a key: key -> the rows in load order.

#include <algorithm>
#include <vector>

#include "core/Dictionary.h"

namespace KorvaneServer::GameData {

template <class Key, class Row>
using RowLists = korv::Dictionary<Key, std::vector<const Row*>>;

// Appends a row to its key's list, creating the list on the key's first row;
// a row already in the list is not added again.
template <class Key, class Row>
void AppendToRowList(RowLists<Key, Row>& lists, const Key& key, const Row* row) {
    std::vector<const Row*>& list = lists[key];
    if (std::find(list.begin(), list.end(), row) == list.end()) list.push_back(row);
}

// Empties every list, then the map.
template <class Key, class Row>
void ClearRowLists(RowLists<Key, Row>& lists) {
    for (auto& entry : lists) entry.second.clear();
    lists.Clear();
}

// The key's list, or null when the key has none.
template <class Key, class Row>
const std::vector<const Row*>* FindRowList(const RowLists<Key, Row>& lists, const Key& key) {
    return lists.Find(key);
}

}  // namespace KorvaneServer::GameData
