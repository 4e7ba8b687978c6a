/*
 * Maps registered names to component type records and answers lookups on a record, following its
 * base links for messages and fields.
 */
#include "engine/ComponentType.h"

#include "core/Log.h"
#include "engine/Component.h"

namespace korv::engine {

namespace {

// Built on first use, so registrations made during static initialisation find it ready.
korv::Dictionary<std::string, ComponentType*>& Registry() {
    static korv::Dictionary<std::string, ComponentType*> registry;
    return registry;
}

}  // namespace

const ComponentType::Handler* ComponentType::FindMessage(const std::string& message) const {
    // The most derived handler wins over a base's.
    for (const ComponentType* t = this; t; t = t->base)
        if (const Handler* h = t->messages.Find(message)) return h;
    return nullptr;
}

uint8_t ComponentType::FrameHooksOf(const Component& component) const {
    // A derived instance may declare hooks this record lacks, so it gets them all.
    return cls && typeid(component) == *cls ? frameHooks : static_cast<uint8_t>(kEveryFrameHook);
}

std::vector<const FieldInfo*> ComponentType::AllFields() const {
    std::vector<const FieldInfo*> out;
    for (const ComponentType* t = this; t; t = t->base)
        for (const auto& f : t->fields) out.push_back(&f);
    return out;
}

const ComponentType* ComponentTypes::Find(const std::string& name) {
    ComponentType* type = nullptr;
    return Registry().TryGetValue(name, type) ? type : nullptr;
}

void ComponentTypes::Add(ComponentType& type) {
    if (Registry().ContainsKey(type.name)) {
        // The first record keeps the name; Find never returns the second.
        Log::Error("Component type name '" + type.name + "' is registered twice");
        return;
    }
    Registry().Add(type.name, &type);
}

}  // namespace korv::engine
