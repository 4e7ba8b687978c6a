/*
 * Turns listener callbacks into short text lines, so a test can compare a whole sequence of them
 * with expected strings. Views given the same log append to it in call order, and the name at the
 * front of each line tells them apart. The log is borrowed and must outlive the views.
 */
#pragma once
// Recording views of battle units and boards for the rules tests: every
// callback and game event becomes one line of text in a shared log.

#include <string>
#include <vector>

#include "rules/engine/GameEvents.h"
#include "rules/units/ServerUnit.h"

namespace korv::testing {

using KorvaneServer::ServerUnit;

// Records every callback as text.
struct RecordingView : ServerUnit::IUnitEventsListener {
    std::string name;
    std::vector<std::string>* log;
    RecordingView(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void Add(const std::string& call) { log->push_back(name + ":" + call); }
    // For a view named A, damage of 3 is logged as "A:damage 3"; the unit, the card and the last
    // number are left out.
    void OnDamageReceived(int32_t d, ServerUnit*, const ServerUnit::CardData*, int32_t) override {
        Add("damage " + std::to_string(d));
    }
    void OnHealReceived(int32_t hp, ServerUnit*, const ServerUnit::CardData*) override {
        Add("heal " + std::to_string(hp));
    }
    void OnDeath() override { Add("death"); }
    void OnActionPointsChanged(int32_t v) override { Add("actions " + std::to_string(v)); }
    void OnHandChanged(int32_t v) override { Add("hand " + std::to_string(v)); }
    // An effort of 2 gives "effort 2", or "effort 2 all" when everyone is set.
    void OnEffortChanged(int32_t v, bool everyone, int64_t) override {
        Add("effort " + std::to_string(v) + (everyone ? " all" : ""));
    }
    void AccessoryAdded(int32_t) override { Add("accessory"); }
    // The new value is not logged, so two different rage changes give the same line.
    void OnRageChanged(float) override { Add("rage"); }
    void OnDefenceChange(int32_t v) override { Add("defence " + std::to_string(v)); }
    void OnRevived() override { Add("revived"); }
    void OnSetStats(int32_t delta) override { Add("stats " + std::to_string(delta)); }
    void OnEquipmentDestroyed() override { Add("destroyed"); }
    void OnStatusAdd(KorvaneServer::Statuses::Status*) override { Add("status+"); }
    void OnStatusRemove(KorvaneServer::Statuses::Status*) override { Add("status-"); }
    void OnTurnPreparation(bool) override { Add("prepare"); }
    void OnTurnEnd() override { Add("end"); }
};

// Records each game event of a board as "<name>:event <type>".
struct RecordingBoardListener : KorvaneServer::GameEvents::IGameEventsListener {
    std::string name;
    std::vector<std::string>* log;
    RecordingBoardListener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnGameEvent(KorvaneServer::GameEvents::GameEvent& e) override {
        // Only the id is read, so events of one type with different contents give the same line.
        log->push_back(name + ":event " + korv::EnumToString(e.id));
    }
};

}  // namespace korv::testing
