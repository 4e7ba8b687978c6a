#pragma once
// Field codec of lists of plain values (texts, numbers, object references):
// a JSON array of the elements' forms. Include it where such a field is registered.

#include <utility>
#include <vector>

#include "engine/FieldTable.h"

namespace korv::engine {

template <class V>
struct FieldCodec<std::vector<V>> {
    static nlohmann::json Dump(const std::vector<V>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const V& item : v) out.push_back(FieldCodec<V>::Dump(item));
        return out;
    }
    static void Load(std::vector<V>& v, const nlohmann::json& j, const FieldContext& c) {
        if (!j.is_array()) ThrowFieldType("a list", j);
        std::vector<V> loaded(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<V>::Load(loaded[i], j[i], c);
        v = std::move(loaded);
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const FieldContext& c) {
        std::vector<V> copied(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<V>::Copy(from[i], copied[i], c);
        to = std::move(copied);
    }
};

}  // namespace korv::engine
