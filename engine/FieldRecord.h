#pragma once
// Field codec of plain records (a struct of values and references held in a
// component's field, often in a list): written as a JSON object of its
// members, each by its own codec; a member left out keeps its default, an
// unknown member is a field error naming it. Copying copies member by member,
// so references into a copied tree point at the copies.
//
//   template <>
//   struct FieldCodec<SpawnCell> : RecordCodec<SpawnCell> {
//       static const RecordMembers<SpawnCell>& Members() {
//           static const RecordMembers<SpawnCell> members = {Member("cell", &SpawnCell::cell),
//                                                            Member("direction", &SpawnCell::direction)};
//           return members;
//       }
//   };

#include <functional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace korv::engine {

template <class R>
struct RecordMember {
    std::string name;
    std::function<nlohmann::json(const R&)> dump;
    std::function<void(R&, const nlohmann::json&, const FieldContext&)> load;
    std::function<void(const R&, R&, const FieldContext&)> copy;
};

template <class R>
using RecordMembers = std::vector<RecordMember<R>>;

template <class R, class M>
RecordMember<R> Member(std::string name, M R::*member) {
    RecordMember<R> m;
    m.name = std::move(name);
    m.dump = [member](const R& r) { return FieldCodec<M>::Dump(r.*member); };
    m.load = [member](R& r, const nlohmann::json& j, const FieldContext& c) { FieldCodec<M>::Load(r.*member, j, c); };
    m.copy = [member](const R& from, R& to, const FieldContext& c) { FieldCodec<M>::Copy(from.*member, to.*member, c); };
    return m;
}

// Derived is FieldCodec<R>, which gives Members().
template <class R, class Derived = FieldCodec<R>>
struct RecordCodec {
    static nlohmann::json Dump(const R& v) {
        nlohmann::json out = nlohmann::json::object();
        for (const RecordMember<R>& m : Derived::Members()) out[m.name] = m.dump(v);
        return out;
    }
    static void Load(R& v, const nlohmann::json& j, const FieldContext& c) {
        if (!j.is_object()) ThrowFieldType("an object of members", j);
        R loaded{};
        for (const auto& [key, value] : j.items()) {
            const RecordMember<R>* found = nullptr;
            for (const RecordMember<R>& m : Derived::Members())
                if (m.name == key) found = &m;
            if (!found) throw FieldError("unknown member '" + key + "'");
            try {
                found->load(loaded, value, c);
            } catch (const FieldError& e) {
                throw FieldError(key + ": " + e.what());
            }
        }
        v = std::move(loaded);
    }
    static void Copy(const R& from, R& to, const FieldContext& c) {
        for (const RecordMember<R>& m : Derived::Members()) m.copy(from, to, c);
    }
};

}  // namespace korv::engine
