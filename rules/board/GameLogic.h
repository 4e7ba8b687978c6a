#pragma once
// The battle scene's controller as the rules see it: found through
// SingletonOneScene<GameLogic>, absent when no battle scene is loaded. The
// battle client derives its controller from it.

#include <cstdint>
#include <vector>

#include "core/SingletonOneScene.h"
#include "rules/board/QuestObjectData.h"

namespace KorvaneServer {
class ServerUnit;
}

class GameLogic : public korv::SingletonOneScene<GameLogic> {
public:
    static constexpr const char* SINGLETON_NAME = "GameLogic";
    // The running battle the server sent (the saved-battle format), restored by
    // the level scene when it starts; empty for none.
    static inline std::vector<uint8_t> savedGame;

    // The client's initiative bar.
    class IInitiativeBarService {
    public:
        virtual ~IInitiativeBarService() = default;
        virtual void AddUnitToBar(KorvaneServer::ServerUnit* unit) = 0;
    };

    virtual ~GameLogic() = default;
    // The scene's initiative-bar service; may be null.
    virtual IInitiativeBarService* InitiativeBarService() = 0;
    // The scene's quest objects (things the mission script switches on and off); none by default.
    virtual const std::vector<KorvaneServer::GameData::QuestObjectData*>& QuestObjects() const {
        static const std::vector<KorvaneServer::GameData::QuestObjectData*> none;
        return none;
    }
    bool HasQuestObject(int32_t questObjectId) const {
        for (const auto* object : QuestObjects())
            if (object && object->questObjectId == questObjectId) return true;
        return false;
    }
};
