/*
 * Builds object trees from parsed scene and template JSON, and writes live objects back in the
 * same shape. Building takes two passes: BuildObject creates the objects and components depth
 * first and puts each "fields" block aside, then LoadFields fills them in, so that a field can
 * refer to an object that comes later in the file. Guarded runs both passes and destroys the roots
 * made so far when either throws, so a caller gets the whole result or an exception. Bad data ends
 * in Builder::Fail, whose message gives the file, the object's path and the key.
 */
#include "engine/SceneData.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Exceptions.h"
#include "core/StopRequest.h"
#include "engine/World.h"

namespace korv::engine {

namespace {

using nlohmann::json;

// Euler angles as written: to a thousandth of a degree, 360 as 0.
Vector3 WrittenAngles(Vector3 degrees) {
    auto round = [](float v) {
        // 359.9996 rounds to 360 and is written as 0. Adding 0.0f turns the negative zero that
        // -0.0001 rounds to into a plain 0.
        float r = std::round(v * 1000.0f) / 1000.0f;
        return r >= 360.0f ? 0.0f : r + 0.0f;
    };
    return {round(degrees.x), round(degrees.y), round(degrees.z)};
}

// A "fields" block waiting for the second pass. It points into the parsed document, which must
// therefore outlive the Builder's work.
struct PendingFields {
    Component* component;
    const json* fields;
    std::string objectPath;
    std::string where;
};

class Builder {
public:
    Builder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& field, const std::string& what) const {
        throw InvalidDataException(file_ + ": " + (path.empty() ? "(top)" : path) + ": " + field + ": " + what);
    }

    // `parentPath` is the parent's path ("" for a root) and `depth` the object's
    // level (1 for a root): both carried down, so that reading stays linear.
    GameObject* BuildObject(const json& spec, Transform* parent, const std::string& parentPath, int depth,
                            const std::string& where) {
        // Asked once per object, so that a long build can be left part way; what exists by then is
        // removed by Guarded.
        StopRequest::ThrowIfRequested(file_);
        if (!spec.is_object()) Fail(where, "(object)", "expected an object");
        auto name = spec.find("name");
        // Until the name is known, errors can only give the position in the file, such as
        // "objects[2]"; after that they use the path of names.
        if (name == spec.end() || !name->is_string() || name->get<std::string>().empty())
            Fail(where, "name", "expected a non-empty text");
        const std::string path = (parent ? parentPath + "/" : "") + name->get<std::string>();
        GameObject* object = world_.CreateTemplate(name->get<std::string>());
        // Attached to its parent or listed as a root before any other key is read, so a failure
        // further down leaves no object that Discard cannot reach.
        if (parent) object->transform()->SetParent(parent, false);
        else roots_.push_back(object);
        // Keys in a fixed order (JSON objects have none), so that creation order follows the file's arrays.
        static const char* const kKeys[] = {"active", "layer", "tag", "position", "rotation", "scale", "components", "children"};
        // Every key is checked before the first is applied. "name" is not in kKeys because it has
        // been read already.
        for (const auto& [key, value] : spec.items()) {
            if (key != "name" && std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
                Fail(path, key, "unknown key");
        }
        for (const char* keyText : kKeys) {
            auto entry = spec.find(keyText);
            if (entry == spec.end()) continue;
            const std::string key = keyText;
            const json& value = *entry;
            if (key == "active") {
                if (!value.is_boolean()) Fail(path, key, "expected a bool");
                object->SetActive(value.get<bool>());
            } else if (key == "layer") {
                // A layer is given by name or by number. Anything else, such as 2.5 or true,
                // becomes -1 and is refused by the range check.
                int layer = value.is_string() ? world_.settings().NameToLayer(value.get<std::string>())
                                              : (value.is_number_integer() ? value.get<int>() : -1);
                if (layer < 0 || layer > 31) Fail(path, key, "unknown layer " + value.dump());
                object->SetLayer(layer);
            } else if (key == "tag") {
                if (!value.is_string() || !world_.settings().HasTag(value.get<std::string>()))
                    Fail(path, key, "unknown tag " + value.dump());
                object->SetTag(value.get<std::string>());
            } else if (key == "position" || key == "rotation" || key == "scale") {
                Vector3 v;
                try {
                    FieldCodec<Vector3>::Load(v, value, {});
                } catch (const FieldError& e) {
                    Fail(path, key, e.what());
                }
                Transform* t = object->transform();
                if (key == "position") t->SetLocalPosition(v);
                else if (key == "rotation") t->SetLocalEulerAngles(v);
                else t->SetLocalScale(v);
            } else if (key == "components") {
                if (!value.is_array()) Fail(path, key, "expected an array");
                for (size_t i = 0; i < value.size(); ++i) AddComponent(*object, value[i], path, "components[" + std::to_string(i) + "]");
            } else if (key == "children") {
                if (!value.is_array()) Fail(path, key, "expected an array");
                // The root is level 1. An object on the deepest level may still have an empty
                // array, but no children; this also bounds the recursion.
                if (!value.empty() && depth >= SceneBuilder::kMaxObjectNesting)
                    Fail(path, key, "objects nested deeper than " + std::to_string(SceneBuilder::kMaxObjectNesting) + " levels");
                // "components" comes before "children" in kKeys, so the transform read here is
                // already the rect transform if one took the plain one's place.
                for (size_t i = 0; i < value.size(); ++i)
                    BuildObject(value[i], object->transform(), path, depth + 1, path + "/children[" + std::to_string(i) + "]");
            }
        }
        return object;
    }

    void AddComponent(GameObject& object, const json& spec, const std::string& path, const std::string& where) {
        if (!spec.is_object()) Fail(path, where, "expected an object");
        auto type = spec.find("type");
        if (type == spec.end() || !type->is_string()) Fail(path, where + ".type", "expected a text");
        const ComponentType* record = ComponentTypes::Find(type->get<std::string>());
        if (!record || !record->create) Fail(path, where + ".type", "unknown component type '" + type->get<std::string>() + "'");
        // A transform record names the object's own transform (a rect transform takes the plain one's place).
        Component* component = record == &object.transform()->Type() ? object.transform() : object.AddComponent(*record);
        for (const auto& [key, value] : spec.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if (!behaviour) Fail(path, where + ".enabled", "'" + record->name + "' has no enabled flag");
                if (!value.is_boolean()) Fail(path, where + ".enabled", "expected a bool");
                behaviour->SetEnabled(value.get<bool>());
            } else if (key == "fields") {
                if (!value.is_object()) Fail(path, where + ".fields", "expected an object");
                // Only noted here, since a field may name an object that has not been built yet.
                // "enabled" needs no lookup and is applied at once.
                pending_.push_back({component, &value, path, where});
            } else {
                Fail(path, where + "." + key, "unknown key");
            }
        }
    }

    // Finds an object by its path of names: "A/B/C" looks for a root "A" and asks its transform
    // for "B/C". When several roots share the name, they are tried in file order until one has the
    // rest of the path. Null when none fits.
    GameObject* Resolve(const std::string& path) const {
        auto slash = path.find('/');
        std::string rootName = path.substr(0, slash);
        for (GameObject* root : roots_)
            if (root->name() == rootName) {
                if (slash == std::string::npos) return root;
                if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
            }
        return nullptr;
    }

    void LoadFields() {
        FieldContext context;
        context.resolve = [this](const std::string& path) { return Resolve(path); };
        // Blocks are loaded in the order their components were created. A field that the file
        // leaves out is not touched and keeps the value the component was created with.
        for (const auto& p : pending_) {
            auto fields = p.component->Type().AllFields();
            for (const auto& [key, value] : p.fields->items()) {
                const FieldInfo* field = nullptr;
                for (const FieldInfo* f : fields)
                    if (f->name == key) field = f;
                std::string where = p.where + ".fields." + key;
                if (!field) Fail(p.objectPath, where, "unknown field of '" + p.component->Type().name + "'");
                try {
                    field->load(*p.component, value, context);
                } catch (const FieldError& e) {
                    Fail(p.objectPath, where, e.what());
                } catch (const json::exception& e) {
                    Fail(p.objectPath, where, e.what());
                }
            }
        }
    }

    void Discard() {
        // A root that is already destroyed is passed over.
        for (GameObject* root : roots_)
            if (root->IsAlive()) world_.DestroyImmediate(root);
        roots_.clear();
    }

    std::vector<GameObject*> roots_;

private:
    World& world_;
    std::string file_;
    std::vector<PendingFields> pending_;
};

// Runs the first pass, given as `build`, and then the second. Whatever is thrown goes on to the
// caller unchanged after the clean-up, a stop request as well as bad data.
template <class F>
std::vector<GameObject*> Guarded(Builder& builder, F&& build) {
    try {
        build();
        builder.LoadFields();
    } catch (...) {
        builder.Discard();
        throw;
    }
    return builder.roots_;
}

}  // namespace

std::vector<GameObject*> SceneBuilder::BuildScene(World& world, const json& data, const std::string& file) {
    Builder builder(world, file);
    // These checks stand outside Guarded because no object exists yet.
    if (!data.is_object()) builder.Fail("", "(scene)", "expected an object");
    for (const auto& [key, value] : data.items())
        if (key != "objects") builder.Fail("", key, "unknown key");
    auto objects = data.find("objects");
    if (objects == data.end() || !objects->is_array()) builder.Fail("", "objects", "expected an array");
    return Guarded(builder, [&] {
        // An empty array is valid and gives an empty list.
        for (size_t i = 0; i < objects->size(); ++i)
            builder.BuildObject((*objects)[i], nullptr, "", 1, "objects[" + std::to_string(i) + "]");
    });
}

GameObject* SceneBuilder::BuildTemplate(World& world, const json& data, const std::string& file) {
    Builder builder(world, file);
    if (!data.is_object()) builder.Fail("", "(template)", "expected an object");
    for (const auto& [key, value] : data.items())
        if (key != "template") builder.Fail("", key, "unknown key");
    auto spec = data.find("template");
    if (spec == data.end()) builder.Fail("", "template", "missing");
    // front() is valid here: BuildObject with a null parent either adds its object to roots_ or
    // throws.
    return Guarded(builder, [&] { builder.BuildObject(*spec, nullptr, "", 1, "template"); }).front();
}

// Writes the keys that BuildObject reads, for the object and, by recursion, its living children.
// Angles are the one value rounded here.
json SceneBuilder::DumpObject(const GameObject& object) {
    json out = json::object();
    out["name"] = object.name();
    out["active"] = object.activeSelf();
    std::string layer = object.world().settings().LayerToName(object.layer());
    // A layer without a name is written as its number, which BuildObject accepts too.
    out["layer"] = layer.empty() ? json(object.layer()) : json(layer);
    out["tag"] = object.tag();
    const Transform* t = object.transform();
    out["position"] = FieldCodec<Vector3>::Dump(t->localPosition());
    out["rotation"] = FieldCodec<Vector3>::Dump(WrittenAngles(t->localEulerAngles()));
    out["scale"] = FieldCodec<Vector3>::Dump(t->localScale());
    json components = json::array();
    for (const auto& c : object.Components()) {
        // A transform whose type has no fields of its own is left out: position, rotation and
        // scale above already describe it, and a new object has a transform anyway.
        if (!c->IsAlive() || (c.get() == t && t->Type().fields.empty())) continue;
        json entry = {{"type", c->Type().name}};
        // Written for behaviours only, as AddComponent refuses the key on other components.
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        json fields = json::object();
        for (const FieldInfo* f : c->Type().AllFields()) fields[f->name] = f->dump(*c);
        entry["fields"] = fields;
        components.push_back(entry);
    }
    out["components"] = components;
    json children = json::array();
    for (Transform* child : t->children())
        if (child->IsAlive()) children.push_back(DumpObject(*child->gameObject()));
    out["children"] = children;
    return out;
}

json SceneBuilder::DumpObjects(const std::vector<GameObject*>& roots) {
    json objects = json::array();
    for (GameObject* root : roots) objects.push_back(DumpObject(*root));
    // The JSON library reads a braced list of pairs that begin with a text as an object, so this
    // is {"objects": [...]}, the form BuildScene takes. BuildTemplate wants a single object under
    // "template" instead.
    return {{"objects", objects}};
}

}  // namespace korv::engine
