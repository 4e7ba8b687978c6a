/*
 * Holds the shared call log and registers the probe component that writes to it. A test adds
 * probes, steps the world and compares the single string that Take returns. The log outlives each
 * test, so lines left by earlier work must be taken before a measurement.
 */
#include "engine/Probe.h"

namespace korv::engine::test {

std::vector<std::string>& CallLog::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::string CallLog::Take() {
    std::string out;
    // The separator goes in only once there is text before it, and an empty log gives an empty
    // string.
    for (const auto& l : Lines()) out += (out.empty() ? "" : " ") + l;
    Lines().clear();
    return out;
}

void Probe::Register() {
    ComponentTypes::Register<Probe>("Probe")
        .Field("label", &Probe::label)
        .Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("flag", &Probe::flag)
        .Field("offset", &Probe::offset)
        .Field("target", &Probe::target)
        .Field("peer", &Probe::peer)
        .Message("Ping", &Probe::Ping)
        .Message("Take", &Probe::Take)
        .Message("Add", &Probe::Add)
        .Message("Say", &Probe::Say);
}

Probe* AddProbe(World& world, const std::string& name, GameObject* parent) {
    Probe::Register();
    GameObject* object = world.CreateGameObject(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<Probe>();
}

}  // namespace korv::engine::test
