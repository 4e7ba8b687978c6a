#pragma once
// The base of every scene object that the mission script switches on and off:
// a behaviour with the quest object id the script's events name. The scene's
// game-event handler sets isLoading (true while a saved battle is restored)
// and then calls ActivateQuestObject(true) for the script's activate event,
// ActivateQuestObject(false) for its deactivate event. The rules see it as
// their QuestObjectData.

#include "engine/Component.h"
#include "rules/board/QuestObjectData.h"

namespace QuestObjects {

class QuestObject : public korv::engine::Behaviour, public KorvaneServer::GameData::QuestObjectData {
public:
    static constexpr const char* TYPE_NAME = "QuestObjects.QuestObject";

    bool isLoading() const { return _isLoading; }
    void SetIsLoading(bool isLoading) { _isLoading = isLoading; }

    // Nothing in the base class.
    virtual void ActivateQuestObject(bool activate);

    // Makes the type and its field questObjectId known to scene data; a kind
    // registers itself with .Base<QuestObject>(). Again does nothing.
    static void RegisterType();

private:
    bool _isLoading = false;
};

}  // namespace QuestObjects
