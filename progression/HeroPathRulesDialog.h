#pragma once
// The hero path's rules: the kind of tournament its rules describe (decided by
// the counters whose coefficient is 2 or more), that kind's table of main rules
// with the state's coefficients, and every other scoring rule of the design
// table in pooled rows. It rebuilds only for another tournament.

#include <cstdint>
#include <vector>

#include "account/AccountData.h"
#include "data/economy/TournamentsDB.h"
#include "engine/Component.h"
#include "engine/FieldRecord.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class PersonalTournamentState;
}

namespace KorvaneCommon::UI {

using EventCounter = KorvaneServer::GameData::AccountData::EventCountersEnum;

// The object shown for one kind of tournament.
struct TableObjectByType {
    KorvaneServer::GameData::TournamentType TournamentType = KorvaneServer::GameData::TournamentType::NONE;
    korv::engine::Ref<korv::engine::GameObject> Object;
};

// A label that shows one counter's coefficient (may be absent).
struct LabelsByEventType {
    EventCounter EventType = EventCounter::None;
    korv::engine::Ref<korv::engine::Text> Label;
};

class HeroPathOtherRuleRow : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // The counter's text ("hero_path_rule_label_" and its name in lower case) and its points.
    void Setup(EventCounter eventType, int32_t points);

    korv::engine::Ref<korv::engine::Text> _labelText;
    korv::engine::Ref<korv::engine::Text> _pointsText;
};

class HeroPathRulesDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void SetupRules(const KorvaneServer::GameData::PersonalTournamentState& state);
    static KorvaneServer::GameData::TournamentType GetTournamentType(const KorvaneServer::GameData::PersonalTournamentState& state);
    static std::vector<EventCounter> GetRulesToIgnore(KorvaneServer::GameData::TournamentType kind);
    void AddOtherRuleRow(int count);
    void Hide();
    korv::engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    const std::vector<korv::engine::Ref<HeroPathOtherRuleRow>>& OtherRules() const { return _otherRules; }

    // Set in the scene.
    std::vector<TableObjectByType> _tableObjects;
    std::vector<LabelsByEventType> _mainRulesPointLabels;
    korv::engine::Ref<korv::engine::RectTransform> _otherRulesContainer;
    korv::engine::TemplateRef<HeroPathOtherRuleRow> _otherRuleRowPrefab;
    korv::engine::Ref<korv::engine::ScrollRect> _rulesScroll;
    korv::engine::Ref<korv::engine::RectTransform> _layoutRoot;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

private:
    std::vector<korv::engine::Ref<HeroPathOtherRuleRow>> _otherRules;
    int32_t _lastTournamentId = -1;
};

}  // namespace KorvaneCommon::UI

namespace korv::engine {

template <>
struct FieldCodec<KorvaneCommon::UI::TableObjectByType> : RecordCodec<KorvaneCommon::UI::TableObjectByType> {
    static const RecordMembers<KorvaneCommon::UI::TableObjectByType>& Members();
};

template <>
struct FieldCodec<KorvaneCommon::UI::LabelsByEventType> : RecordCodec<KorvaneCommon::UI::LabelsByEventType> {
    static const RecordMembers<KorvaneCommon::UI::LabelsByEventType>& Members();
};

}  // namespace korv::engine
