#pragma once
// A curve as a field of scene and template data: its keys in time order, each
// [time, value, inTangent, outTangent] (the tangents may be left out: 0).
// Include it where such a field is registered.

#include "engine/FieldTable.h"
#include "engine/maths/AnimationCurve.h"

namespace korv::engine {

template <>
struct FieldCodec<AnimationCurve> {
    static nlohmann::json Dump(const AnimationCurve& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const Keyframe& k : v.keys()) out.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return out;
    }
    static void Load(AnimationCurve& v, const nlohmann::json& j, const FieldContext&) {
        if (!j.is_array()) ThrowFieldType("an array of keys", j);
        AnimationCurve curve;
        for (const nlohmann::json& key : j) {
            if (!key.is_array() || (key.size() != 2 && key.size() != 4))
                ThrowFieldType("a key of 2 or 4 numbers", key);
            Keyframe k(FiniteNumber<float>(key[0]), FiniteNumber<float>(key[1]));
            if (key.size() == 4) {
                k.inTangent = FiniteNumber<float>(key[2]);
                k.outTangent = FiniteNumber<float>(key[3]);
            }
            if (!curve.keys().empty() && k.time <= curve.keys().back().time)
                ThrowFieldType("keys in increasing time", j);
            curve.AddKey(k);
        }
        v = std::move(curve);
    }
    static void Copy(const AnimationCurve& from, AnimationCurve& to, const FieldContext&) { to = from; }
};

}  // namespace korv::engine
