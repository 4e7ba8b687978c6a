/*
 * Fills a rules window for one tournament from two sources: the account's state gives the
 * coefficients for the kind and for the fixed labels, and the design rules give the list of
 * further rows. GetTournamentType lets the state's counters vote for a kind, which picks the
 * visible table and the counters left out of the list. SetupRules does all this only when the
 * tournament id differs from the last one, and each call scrolls the rules back. Row objects are
 * kept and reused between tournaments.
 */
#include "progression/HeroPathRulesDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Dictionary.h"
#include "core/EnumNames.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "core/TextCompare.h"
#include "data/economy/PersonalTournamentState.h"
#include "data/economy/PersonalTournamentsRulesDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIUtils.h"

namespace korv::engine {

const RecordMembers<KorvaneCommon::UI::TableObjectByType>& FieldCodec<KorvaneCommon::UI::TableObjectByType>::Members() {
    using R = KorvaneCommon::UI::TableObjectByType;
    static const RecordMembers<R> members = {Member("TournamentType", &R::TournamentType), Member("Object", &R::Object)};
    return members;
}

const RecordMembers<KorvaneCommon::UI::LabelsByEventType>& FieldCodec<KorvaneCommon::UI::LabelsByEventType>::Members() {
    using R = KorvaneCommon::UI::LabelsByEventType;
    static const RecordMembers<R> members = {Member("EventType", &R::EventType), Member("Label", &R::Label)};
    return members;
}

}  // namespace korv::engine

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PersonalTournamentRuleData;
using KorvaneServer::GameData::PersonalTournamentsRulesDB;
using KorvaneServer::GameData::PersonalTournamentState;
using KorvaneServer::GameData::TournamentType;

namespace {

// The kind a counter votes for, by the counter's number; NONE for a counter that does not vote.
TournamentType HeroPathRulesKindOf(EventCounter counter) {
    // The numbers are the values of EventCounter, so renumbering that enum changes the kinds here.
    // The ranges include both ends and do not overlap, which makes their order irrelevant: 118
    // gives RUNE_SPEND and 119 MISSIONS.
    const int32_t c = static_cast<int32_t>(counter);
    if (c == 2) return TournamentType::CREDITS_SPEND;
    if (c == 6) return TournamentType::GOLD_SPEND;
    if (c >= 10 && c <= 19) return TournamentType::BOOSTERS;
    if (c >= 27 && c <= 31) return TournamentType::FORGE;
    if (c == 72 || c == 78) return TournamentType::PVP_ARENA;
    if (c >= 96 && c <= 100) return TournamentType::PVE_COMPANY_KILLS;
    if (c >= 116 && c <= 118) return TournamentType::RUNE_SPEND;
    if (c >= 119 && c <= 123) return TournamentType::MISSIONS;
    if (c >= 124 && c <= 128) return TournamentType::CARDS_DISASSEMBLE;
    if (c >= 129 && c <= 133) return TournamentType::CARDS_UPGRADE;
    if (c >= 134 && c <= 137) return TournamentType::PVE_SORROWS;
    return TournamentType::NONE;
}

std::vector<EventCounter> HeroPathRulesRange(int32_t first, int32_t last) {
    std::vector<EventCounter> counters;
    for (int32_t c = first; c <= last; ++c) counters.push_back(static_cast<EventCounter>(c));
    return counters;
}

}  // namespace

void HeroPathOtherRuleRow::RegisterType() {
    engine::ComponentTypes::Register<HeroPathOtherRuleRow>("HeroPathOtherRuleRow")
        .Field("_labelText", &HeroPathOtherRuleRow::_labelText)
        .Field("_pointsText", &HeroPathOtherRuleRow::_pointsText);
}

void HeroPathOtherRuleRow::Setup(EventCounter eventType, int32_t points) {
    std::string name = korv::EnumToString(eventType);
    // The text key is built from the lower-case counter name, so a counter named WonPvPMatches
    // looks up hero_path_rule_label_wonpvpmatches.
    for (char& c : name) c = korv::AsciiToLower(c);
    if (_labelText) _labelText->SetText(LocalizationUtils::LocalizeText("hero_path_rule_label_" + name));
    if (_pointsText) _pointsText->SetText(std::to_string(points));
}

void HeroPathRulesDialog::RegisterType() {
    engine::ComponentTypes::Register<HeroPathRulesDialog>("HeroPathRulesDialog")
        .Field("_tableObjects", &HeroPathRulesDialog::_tableObjects)
        .Field("_mainRulesPointLabels", &HeroPathRulesDialog::_mainRulesPointLabels)
        .Field("_otherRulesContainer", &HeroPathRulesDialog::_otherRulesContainer)
        .Field("_otherRuleRowPrefab", &HeroPathRulesDialog::_otherRuleRowPrefab)
        .Field("_rulesScroll", &HeroPathRulesDialog::_rulesScroll)
        .Field("_layoutRoot", &HeroPathRulesDialog::_layoutRoot)
        .Field("_canvasGroup", &HeroPathRulesDialog::_canvasGroup)
        .Message("Hide", &HeroPathRulesDialog::Hide);
}

TournamentType HeroPathRulesDialog::GetTournamentType(const PersonalTournamentState& state) {
    // Votes per kind in the order the kinds first get one; on a tie the kind that came later wins.
    std::vector<std::pair<TournamentType, int>> tally;
    for (const auto& [counter, coefficient] : state.TournamentRules) {
        // A coefficient of 1 or less casts no vote; a counter at 2 and one at 10 both count as a
        // single vote, as the size plays no further part.
        if (coefficient < 2) continue;
        const TournamentType kind = HeroPathRulesKindOf(counter);
        if (kind == TournamentType::NONE) continue;
        // A vector with a linear search instead of a map, because the order of first votes decides
        // ties below.
        auto it = std::find_if(tally.begin(), tally.end(), [kind](const auto& entry) { return entry.first == kind; });
        if (it == tally.end()) tally.emplace_back(kind, 1);
        else ++it->second;
    }
    TournamentType best = TournamentType::NONE;
    int most = 0;
    // With FORGE at 2, BOOSTERS at 3 and MISSIONS at 3 votes, in that order, the >= lets MISSIONS
    // replace BOOSTERS.
    for (const auto& [kind, votes] : tally)
        if (votes >= most) {
            best = kind;
            most = votes;
        }
    return best;
}

// Counters returned here get no row in the list SetupRules builds. The numeric ranges match those
// in HeroPathRulesKindOf and have to change together with them; a kind without a case, such as
// MISSIONS or GOLD_SPEND, leaves nothing out.
std::vector<EventCounter> HeroPathRulesDialog::GetRulesToIgnore(TournamentType kind) {
    switch (kind) {
        case TournamentType::PVP_ARENA: return {EventCounter::KilledMates, EventCounter::WonPvPMatches};
        case TournamentType::FORGE: return HeroPathRulesRange(27, 31);
        case TournamentType::BOOSTERS:
            return {EventCounter::OpenedLootboxesScout,          EventCounter::OpenedLootboxesJuggernaut,
                    EventCounter::OpenedLootboxesEquipWeapon,    EventCounter::OpenedLootboxesPowerArmor,
                    EventCounter::OpenedLootboxesRegularEpic,    EventCounter::OpenedLootboxesRegularLegendary,
                    EventCounter::OpenedLootboxesRegularRare,    EventCounter::OpenedLootboxesRegularUncommon,
                    EventCounter::OpenedLootboxesUsedWeapon,     EventCounter::OpenedLootboxesSupplyAndSpec};
        case TournamentType::PVE_SORROWS: return HeroPathRulesRange(134, 137);
        case TournamentType::CARDS_DISASSEMBLE: return HeroPathRulesRange(124, 128);
        case TournamentType::CARDS_UPGRADE: return HeroPathRulesRange(129, 133);
        case TournamentType::RUNE_SPEND: return HeroPathRulesRange(116, 118);
        default: return {};
    }
}

void HeroPathRulesDialog::Hide() { UIUtils::SetActive(gameObject(), false); }

void HeroPathRulesDialog::AddOtherRuleRow(int count) {
    const HeroPathOtherRuleRow* prefab = _otherRuleRowPrefab.get();
    if (!prefab) return;
    // count is how many rows to add, not the wanted total; without a prefab nothing is added and
    // the caller has to cope with too few rows.
    for (int i = 0; i < count; ++i)
        _otherRules.emplace_back(engine::World::Current().Instantiate(prefab, _otherRulesContainer.get()));
}

void HeroPathRulesDialog::SetupRules(const PersonalTournamentState& state) {
    // An unchanged tournament id skips the whole refill, so labels and rows keep what the last
    // fill gave them.
    if (state.TournamentDataId != _lastTournamentId) {
        const TournamentType kind = GetTournamentType(state);
        // Tables of the other kinds are switched off in the same pass, so one left on by the
        // previous tournament does not remain.
        for (const TableObjectByType& entry : _tableObjects)
            if (entry.Object) UIUtils::SetActive(entry.Object.get(), entry.TournamentType == kind);
        for (const LabelsByEventType& entry : _mainRulesPointLabels) {
            if (!entry.Label) continue;
            // These coefficients come from the state, unlike the rows below, which use the design
            // rule's coeff; a counter the state does not hold shows 0.
            const int32_t* coefficient = state.TournamentRules.Find(entry.EventType);
            entry.Label->SetText(coefficient ? std::to_string(*coefficient) : "0");
        }
        const std::vector<EventCounter> ignore = GetRulesToIgnore(kind);
        // A second row of one counter would break the collection of the rules: it is left out and logged.
        korv::Dictionary<EventCounter, int32_t> collected;
        if (const auto* rules = PersonalTournamentsRulesDB::GetRulesByTournamentId(state.TournamentDataId))
            for (const PersonalTournamentRuleData* rule : *rules) {
                // Hidden rules and counters ignored for this kind leave before the duplicate test,
                // so a skipped rule does not log.
                if (!rule->showInRules || std::find(ignore.begin(), ignore.end(), rule->counterType) != ignore.end())
                    continue;
                if (collected.ContainsKey(rule->counterType)) {
                    Log::Error("HeroPathRulesDialog: rule " + std::to_string(rule->id) +
                               " of personal_tournaments_rules repeats counter " + korv::EnumToString(rule->counterType) +
                               " of tournament " + std::to_string(state.TournamentDataId) + " and is left out");
                    continue;
                }
                collected.Add(rule->counterType, rule->coeff);
            }
        const size_t count = collected.Count();
        // Rows are added but not removed: with 3 rows and 5 rules 2 are created; if the next
        // tournament has 2 rules, the first 2 rows are filled and the other 3 hidden.
        if (_otherRules.size() < count) AddOtherRuleRow(static_cast<int>(count - _otherRules.size()));
        size_t i = 0;
        for (const auto& [counter, coefficient] : collected) {
            // Reached when no prefab was set and rows ran short; it keeps the index inside
            // _otherRules.
            if (i >= _otherRules.size()) break;
            if (HeroPathOtherRuleRow* row = _otherRules[i].get()) {
                row->Setup(counter, coefficient);
                UIUtils::SetActive(row->gameObject(), true);
            }
            ++i;
        }
        // Goes on from where the filling stopped, so rows of a longer earlier list disappear.
        for (; i < _otherRules.size(); ++i)
            if (HeroPathOtherRuleRow* row = _otherRules[i].get()) UIUtils::SetActive(row->gameObject(), false);
        _lastTournamentId = state.TournamentDataId;
        // Comes after the texts and the row visibility are set, since both affect the sizes being
        // laid out.
        if (_layoutRoot) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_layoutRoot.get());
    }
    if (_rulesScroll) _rulesScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace KorvaneCommon::UI
