#pragma once
// The scene tool's stand-in for the battle screen opening its dialogs: makes a
// dialog template under its object and, at a set frame, opens it as the
// battle screen would: the objectives dialog for a mission script written
// here (a main objective and challenges, some complete), or the revive offer
// for a player holding some revive runes.
//   template        the dialog's resource path ("Prefabs/UI/MissionObjectives", "Prefabs/UI/ReviveDialog")
//   frame           the frame it opens at
//   texts           "key=text" lines added to the current language
//   mainObjective   the text key of the victory quest (empty: none)
//   challenges      text keys of the challenges, ids 101, 102, ...
//   completeHere, completedBefore, reusable   indexes into challenges
//   isMainMission   the dialog's campaign flag
//   singleUse, runes   the revive offer's kind and the player's revive runes

#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"

namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

namespace korv::engine::tool {

class ScriptedBattleDialogs : public Behaviour {
public:
    std::string template_;
    int frame = 2;
    std::vector<std::string> texts;
    std::string mainObjective;
    std::vector<std::string> challenges;
    std::vector<int> completeHere, completedBefore, reusable;
    bool isMainMission = true;
    bool singleUse = true;
    int runes = 0;

    ScriptedBattleDialogs();
    ~ScriptedBattleDialogs() override;
    void Awake() override;
    void Update() override;

    // Registers the type as "ScriptedBattleDialogs".
    static void Register();

private:
    void AddTexts();
    void MakeScript();
    void Open();
    Ref<GameObject> made_;
    std::unique_ptr<KorvaneServer::QuestEvents::QuestEventManager> script_;
};

}  // namespace korv::engine::tool
