/*
 * Makes older card widgets from templates and drives them by a list of timed steps. Awake fills
 * made_ with the copies; Update passes each step whose frame has come to Apply, which resolves the
 * target by name or path with Find and then acts according to the components it finds there.
 * Objectives need a mission script, so ShowObjectives builds one and keeps it in scripts_ for the
 * dialog. The record codecs at the top let the nested structs be used as fields.
 */
#include "ScriptedOlderCards.h"

#include "account/AccountData.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "legacy/battle/MissionObjectivesUI.h"
#include "legacy/battle/RewardUI.h"
#include "legacy/battle/UsedCardsUI.h"
#include "legacy/widgets/CardContainer.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/DeckContaner.h"
#include "legacy/widgets/RotateWidgets.h"
#include "legacy/widgets/UICardScroll.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestCondition.h"
#include "rules/mission/QuestEffect.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::engine {
// The codecs are specialised in the namespace of the primary template and must stand before
// Register, which needs them for the two lists.
template <>
struct FieldCodec<tool::ScriptedOlderCards::MadeTemplate> : RecordCodec<tool::ScriptedOlderCards::MadeTemplate> {
    using S = tool::ScriptedOlderCards::MadeTemplate;
    static const RecordMembers<S>& Members() {
        // Built once, on the first call, and shared from then on. A new struct member is not read
        // from a scene until it is also listed here.
        static const RecordMembers<S> members = {Member("template", &S::template_), Member("parent", &S::parent),
                                                 Member("name", &S::name), Member("position", &S::position)};
        return members;
    }
};
template <>
struct FieldCodec<tool::ScriptedOlderCards::Objective> : RecordCodec<tool::ScriptedOlderCards::Objective> {
    using S = tool::ScriptedOlderCards::Objective;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {Member("text", &S::text), Member("challenge", &S::challenge),
                                                 Member("reward", &S::reward), Member("done", &S::done)};
        return members;
    }
};
// A step holds a list of Objective records, so this codec builds on the one above and has to
// follow it.
template <>
struct FieldCodec<tool::ScriptedOlderCards::Step> : RecordCodec<tool::ScriptedOlderCards::Step> {
    using S = tool::ScriptedOlderCards::Step;
    static const RecordMembers<S>& Members() {
        static const RecordMembers<S> members = {
            Member("frame", &S::frame),     Member("target", &S::target),     Member("cardId", &S::cardId),
            Member("count", &S::count),     Member("turned", &S::turned),     Member("press", &S::press),
            Member("carousel", &S::carousel), Member("strip", &S::strip),     Member("objectives", &S::objectives),
            Member("rewardId", &S::rewardId), Member("deckId", &S::deckId)};
        return members;
    }
};
}  // namespace korv::engine

namespace korv::engine::tool {

using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::DecksDB;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

// Defined here and not in the header, which only forward-declares QuestEventManager: destroying
// the unique_ptr list needs the full type.
ScriptedOlderCards::ScriptedOlderCards() = default;
ScriptedOlderCards::~ScriptedOlderCards() = default;

void ScriptedOlderCards::Register() {
    ComponentTypes::Register<ScriptedOlderCards>("ScriptedOlderCards")
        .Field("templates", &ScriptedOlderCards::templates)
        .Field("steps", &ScriptedOlderCards::steps);
}

// A template that does not load is logged and skipped; steps that name it will later fail in Find
// with a message of their own.
void ScriptedOlderCards::Awake() {
    for (const MadeTemplate& made : templates) {
        const auto* original = Resources::Load<GameObject>(made.template_);
        if (!original) {
            Log::Error("ScriptedOlderCards of '" + gameObject()->Path() + "': no template '" + made.template_ + "'");
            continue;
        }
        GameObject* copy = Instantiate(original, made.parent ? made.parent->transform() : nullptr);
        // Steps find the copy by this name. An entry without a name keeps the one the copy got
        // when it was instantiated.
        if (!made.name.empty()) copy->SetName(made.name);
        // Set for each copy, so it replaces the template's own position even when the entry gives
        // none.
        copy->transform()->SetLocalPosition(made.position);
        made_.push_back(copy);
    }
}

// Made objects come before the objects below this one, and the first with a matching name wins.
// "Deck/Slot" looks for a made object "Deck" and then for "Slot" inside it. If "Deck" exists but
// "Slot" does not, the result is null, with no second search below this object. Without a slash,
// substr takes the whole string as the name.
GameObject* ScriptedOlderCards::Find(const std::string& target) const {
    const size_t slash = target.find('/');
    const std::string first = target.substr(0, slash);
    for (const Ref<GameObject>& object : made_) {
        if (!object || object->name() != first) continue;
        if (slash == std::string::npos) return object.get();
        Transform* inside = object->transform()->Find(target.substr(slash + 1));
        return inside ? inside->gameObject() : nullptr;
    }
    Transform* below = transform()->Find(target);
    return below ? below->gameObject() : nullptr;
}

// Steps of the same frame run in list order, so a later one can build on an earlier one. A step
// whose frame passes without an update is not made up for.
void ScriptedOlderCards::Update() {
    for (const Step& step : steps)
        if (step.frame == Time::frameCount()) Apply(step);
}

// One step may do several things: apart from the choice between slot and card view, each part
// checks for its own component and value and is skipped without a message when either is missing.
void ScriptedOlderCards::Apply(const Step& step) {
    GameObject* target = Find(step.target);
    if (!target) {
        Log::Error("ScriptedOlderCards of '" + gameObject()->Path() + "': no object '" + step.target + "'");
        return;
    }
    const auto* card = step.cardId ? CardsDB::TryGet(step.cardId) : nullptr;
    // An unknown id is only logged; the step's other actions, such as a press, still run.
    if (step.cardId && !card) Log::Error("ScriptedOlderCards: no card " + std::to_string(step.cardId));
    // A slot takes precedence: when the target has a CardContainer, a CardUI on the same object is
    // not considered.
    if (auto* slot = target->GetComponent<::CardContainer>()) {
        // A count of 0 is shown as such; only a negative one leaves the card unset.
        if (card && step.count >= 0) slot->SetCard(card, step.count);
        if (step.press >= 0) slot->OnPress(step.press == 1);
    } else if (auto* view = target->GetComponent<::CardUI>(); view && card) {
        view->SetCard(card, true, true);
        if (step.turned) {
            // Turning is allowed first and the rotation set after it; 180 degrees about the
            // vertical axis brings the back to the front.
            view->SetCanRotate(true);
            if (UIFixedRotate* turn = view->Rotator()) turn->ApplyRotation(0, 180, 0);
        }
    }
    if (auto* deckSlot = target->GetComponent<::DeckContaner>(); deckSlot && step.deckId) {
        if (const auto* deck = DecksDB::Get(step.deckId)) {
            // The number of cards is taken from the deck itself, so the slot and the label on its
            // back agree.
            const auto count = static_cast<int32_t>(deck->cards.size());
            deckSlot->SetDeck(deck, count);
            deckSlot->UpdateCardsNumBack(std::to_string(count));
        }
    }
    if (auto* carousel = target->GetComponent<::UICardScroll>(); carousel && step.carousel > 0) {
        // The carousel is set up afresh before it is given its target. Slot 0 cannot be asked for,
        // since 0 means no carousel action.
        carousel->ReInit();
        carousel->SetTarget(step.carousel);
    }
    if (auto* strip = target->GetComponent<::UsedCardsUI>(); strip && !step.strip.empty()) {
        for (int id : step.strip) strip->AddUsedCard(CardsDB::TryGet(id), false);
        // Started once, after all the cards of the strip have been added.
        strip->StartAnimation(false);
    }
    if (!step.objectives.empty()) ShowObjectives(*target, step.objectives);
    if (auto* panel = target->GetComponent<::SmallRewardsPanel>(); panel && step.rewardId) panel->SetupRewards(step.rewardId);
}

// Turns each objective into a quest event with one condition and up to two effects, then opens the
// dialog on the result. A target without the dialog is passed over silently.
void ScriptedOlderCards::ShowObjectives(GameObject& target, const std::vector<Objective>& objectives) {
    auto* dialog = target.GetComponent<::MissionObjectivesUI>();
    if (!dialog) return;
    auto script = std::make_unique<QuestEventManager>(nullptr, nullptr);
    for (const Objective& o : objectives) {
        // The event's number is the count of events already added, so the objectives are numbered
        // 0, 1, 2 in list order.
        auto event = std::make_unique<QuestEvent>(o.text, static_cast<int32_t>(script->GetEvents().size()), nullptr);
        event->challengeId = o.challenge;
        event->SetTextId(o.text);
        event->_isComplete = o.done;
        auto condition = std::make_unique<QuestCondition>();
        condition->SetTextId(o.text);
        event->AddCondition(std::move(condition));
        // Only challenge 0 gets the objective flag and the effect that wins the mission. An entry
        // with challenge 2 gets neither, but can still carry a reward below.
        if (o.challenge == 0) {
            event->isShowAsObjective = true;
            auto win = std::make_unique<QuestEffect>();
            win->SetType(QuestEffect::Type::WinMission);
            event->AddEffect(std::move(win));
        }
        if (!o.reward.empty()) {
            auto reward = std::make_unique<QuestEffect>();
            reward->SetType(QuestEffect::Type::Reward);
            reward->parameters.Set(QuestEffect::KEY_STR_REWARD_ID, o.reward);
            event->AddEffect(std::move(reward));
        }
        // The script owns the event from here on, so everything must be set on it before this
        // line.
        script->AddEvent(std::move(event));
    }
    dialog->Show(script.get(), true);
    // The dialog was given a plain pointer, so the script is kept as long as this component lives.
    // Moving the unique_ptr does not move the script, and the pointer stays valid.
    scripts_.push_back(std::move(script));
}

}  // namespace korv::engine::tool
