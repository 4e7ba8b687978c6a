/*
 * Converts engine values and object references between component fields and JSON. Each loader
 * checks and converts its whole input before assigning, so a FieldError leaves the field as it
 * was. References travel as paths: ObjectPathJson writes them and ResolveObjectPath turns them
 * back through the context's resolver.
 */
#include "engine/FieldTable.h"

#include "engine/GameObject.h"

namespace korv::engine {

nlohmann::json ObjectPathJson(const GameObject* object) {
    // Becomes JSON null, which ResolveObjectPath reads back as an empty reference.
    if (!object) return nullptr;
    return object->Path();
}

GameObject* OwnerOfComponent(Component* component) { return component ? component->gameObject() : nullptr; }

GameObject* ResolveObjectPath(const nlohmann::json& value, const FieldContext& context) {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) ThrowFieldType("an object path or null", value);
    // With no resolver set, every path fails as not found rather than silently loading as null.
    GameObject* object = context.resolve ? context.resolve(value.get<std::string>()) : nullptr;
    if (!object) throw FieldError("no object at path '" + value.get<std::string>() + "'");
    return object;
}

void ThrowFieldType(const char* expected, const nlohmann::json& value) {
    throw FieldError(std::string("expected ") + expected + ", found " + value.dump());
}

void FieldCodec<Vector3>::Load(Vector3& v, const nlohmann::json& j, const FieldContext&) {
    // The size test comes first because indexing a const JSON array past its end is undefined.
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        ThrowFieldType("an array of 3 numbers", j);
    v = {FiniteNumber<float>(j[0]), FiniteNumber<float>(j[1]), FiniteNumber<float>(j[2])};
}

void FieldCodec<Vector2>::Load(Vector2& v, const nlohmann::json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) ThrowFieldType("an array of 2 numbers", j);
    v = {FiniteNumber<float>(j[0]), FiniteNumber<float>(j[1])};
}

void FieldCodec<Vector4>::Load(Vector4& v, const nlohmann::json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 4) ThrowFieldType("an array of 4 numbers", j);
    // Element types are left to FiniteNumber, so an error here shows the one bad element, not the
    // whole array.
    v = {FiniteNumber<float>(j[0]), FiniteNumber<float>(j[1]), FiniteNumber<float>(j[2]), FiniteNumber<float>(j[3])};
}

void FieldCodec<Rect>::Load(Rect& v, const nlohmann::json& j, const FieldContext&) {
    if (!j.is_array() || j.size() != 4) ThrowFieldType("an array of 4 numbers", j);
    v = {FiniteNumber<float>(j[0]), FiniteNumber<float>(j[1]), FiniteNumber<float>(j[2]), FiniteNumber<float>(j[3])};
}

nlohmann::json FieldCodec<Color>::Dump(const Color& v) { return "#" + ColorUtility::ToHtmlStringRGBA(v); }

void FieldCodec<Color>::Load(Color& v, const nlohmann::json& j, const FieldContext&) {
    // A value that is not a string counts as unparsed, so both failures give the same error.
    auto parsed = j.is_string() ? ColorUtility::TryParseHtmlString(j.get<std::string>()) : std::nullopt;
    if (!parsed) ThrowFieldType("a colour \"#RRGGBB\" or \"#RRGGBBAA\"", j);
    v = *parsed;
}

nlohmann::json FieldCodec<Ref<GameObject>>::Dump(const Ref<GameObject>& v) { return ObjectPathJson(v.get()); }

void FieldCodec<Ref<GameObject>>::Load(Ref<GameObject>& v, const nlohmann::json& j, const FieldContext& c) {
    v = ResolveObjectPath(j, c);
}

void FieldCodec<Ref<GameObject>>::Copy(const Ref<GameObject>& from, Ref<GameObject>& to, const FieldContext& c) {
    // A null reference never reaches remap. The static cast relies on remap returning a GameObject
    // for a GameObject, either its copy or itself.
    to = from ? static_cast<GameObject*>(c.remap(from.get())) : nullptr;
}

}  // namespace korv::engine
