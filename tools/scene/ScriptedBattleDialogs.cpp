/*
 * Opens a battle dialog in a scene without a battle behind it. Awake copies the dialog template,
 * adds the scene's texts to the current language and builds an account and a quest script from the
 * fields; Update opens the dialog when its frame comes. The account and the texts go into shared
 * stores, while the quest script stays with this component. Open picks the call by the component
 * it finds on the copy.
 */
#include "ScriptedBattleDialogs.h"

#include <algorithm>

#include "account/AccountData.h"
#include "core/LocalizationStore.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "hud/MissionObjectivesUI.h"
#include "hud/ReviveDialogUI.h"
#include "protocol/session/ServerRequest.h"
#include "rules/mission/QuestEventManager.h"

namespace korv::engine::tool {

using KorvaneCommon::UI::MissionObjectivesUI;
using KorvaneCommon::UI::ReviveDialogUI;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::QuestEvents::QuestCondition;
using KorvaneServer::QuestEvents::QuestEffect;
using KorvaneServer::QuestEvents::QuestEvent;
using KorvaneServer::QuestEvents::QuestEventManager;

void ScriptedBattleDialogs::Register() {
    ComponentTypes::Register<ScriptedBattleDialogs>("ScriptedBattleDialogs")
        .Field("template", &ScriptedBattleDialogs::template_)
        .Field("frame", &ScriptedBattleDialogs::frame)
        .Field("texts", &ScriptedBattleDialogs::texts)
        .Field("mainObjective", &ScriptedBattleDialogs::mainObjective)
        .Field("challenges", &ScriptedBattleDialogs::challenges)
        .Field("completeHere", &ScriptedBattleDialogs::completeHere)
        .Field("completedBefore", &ScriptedBattleDialogs::completedBefore)
        .Field("reusable", &ScriptedBattleDialogs::reusable)
        .Field("isMainMission", &ScriptedBattleDialogs::isMainMission)
        .Field("singleUse", &ScriptedBattleDialogs::singleUse)
        .Field("runes", &ScriptedBattleDialogs::runes);
}

// Defined here because the header only forward-declares QuestEventManager, and unique_ptr needs
// the complete type to destroy it.
ScriptedBattleDialogs::ScriptedBattleDialogs() = default;
ScriptedBattleDialogs::~ScriptedBattleDialogs() = default;

void ScriptedBattleDialogs::Awake() {
    // When the template is missing, made_ stays empty, no texts or script are made, and Open later
    // returns at once.
    const auto* original = Resources::Load<GameObject>(template_);
    if (!original) {
        Log::Error("ScriptedBattleDialogs of '" + gameObject()->Path() + "': no template '" + template_ + "'");
        return;
    }
    made_ = Instantiate(original, transform());
    AddTexts();
    MakeScript();
}

void ScriptedBattleDialogs::AddTexts() {
    if (texts.empty()) return;
    // The lines are gathered in a local table that is installed once at the end, under the
    // language already in use. A line whose key is already present goes through the same Set as a
    // new one.
    korv::LocalizationStore::Texts table = korv::LocalizationStore::CurrentTexts();
    for (const std::string& line : texts) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            Log::Error("ScriptedBattleDialogs of '" + gameObject()->Path() + "': text without '=': " + line);
            continue;
        }
        // Split at the first '=', so "a=b=c" gives key "a" and text "b=c". A line ending in its
        // only '=' gives an empty text.
        table.Set(line.substr(0, equals), line.substr(equals + 1));
    }
    korv::LocalizationStore::SetCurrent(korv::LocalizationStore::Language(), std::move(table));
}

void ScriptedBattleDialogs::MakeScript() {
    auto account = std::make_unique<AccountData>();
    account->id = 1;
    // The revive runes sit in the third of the five cash amounts; the others are zero.
    account->cash = {0, 0, runes, 0, 0};
    const auto listed = [](const std::vector<int>& list, int index) {
        return std::find(list.begin(), list.end(), index) != list.end();
    };
    for (int index : completedBefore) {
        AccountData::ChallengeAccountData done;
        // The same numbering as the challenge events below: index 0 is challenge 101, index 2 is
        // 103. An index here isn't checked against the length of challenges.
        done.challengeId = 101 + index;
        account->completedChallengesData.push_back(done);
    }
    ServerRequest::SetAccount(std::move(account));
    script_ = std::make_unique<QuestEventManager>(nullptr, nullptr);
    // Adds one event with a single condition that carries its text key. The event's number is the
    // count of events so far, so with a main objective that one is 0 and the first challenge 1;
    // without it the first challenge is 0.
    const auto add = [this](const std::string& key, int32_t challengeId) -> QuestEvent& {
        auto event = std::make_unique<QuestEvent>(key, static_cast<int32_t>(script_->GetEvents().size()), nullptr);
        event->challengeId = challengeId;
        auto condition = std::make_unique<QuestCondition>();
        condition->SetTextId(key);
        event->AddCondition(std::move(condition));
        // Taken before the move, which leaves event null. The caller sets the remaining fields
        // through this reference once the script owns the event.
        QuestEvent& ref = *event;
        script_->AddEvent(std::move(event));
        return ref;
    };
    if (!mainObjective.empty()) {
        QuestEvent& victory = add(mainObjective, 100);
        victory.isShowAsObjective = true;
        auto effect = std::make_unique<QuestEffect>();
        effect->SetType(QuestEffect::Type::WinMission);
        victory.AddEffect(std::move(effect));
    }
    for (size_t i = 0; i < challenges.size(); ++i) {
        const int index = static_cast<int>(i);
        QuestEvent& event = add(challenges[i], 101 + index);
        // Matched by position: completeHere {1} marks the second challenge, id 102. Indexes past
        // the end of challenges match nothing.
        event.isReusable = listed(reusable, index);
        event._isComplete = listed(completeHere, index);
    }
}

void ScriptedBattleDialogs::Update() {
    // Compared for equality, so the dialog opens on that one frame; a frame already past at the
    // first Update never opens it.
    if (Time::frameCount() == frame) Open();
}

void ScriptedBattleDialogs::Open() {
    if (!made_) return;
    // The dialog gets a bare pointer; script_ keeps ownership, so this component has to live as
    // long as the dialog reads the script.
    if (auto* objectives = made_->GetComponent<MissionObjectivesUI>())
        objectives->Show(script_.get(), isMainMission);
    else if (auto* revive = made_->GetComponent<ReviveDialogUI>())
        revive->Show(singleUse);
    else
        Log::Error("ScriptedBattleDialogs of '" + gameObject()->Path() + "': '" + template_ + "' is no battle dialog");
}

}  // namespace korv::engine::tool
