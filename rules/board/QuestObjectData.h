#pragma once
// What a mission script can address by id: units, spawners and trigger zones.

#include <cstdint>

namespace KorvaneServer::GameData {

class QuestObjectData {
public:
    int32_t questObjectId = 0;

    QuestObjectData() = default;
    explicit QuestObjectData(int32_t questObjectId) : questObjectId(questObjectId) {}
    virtual ~QuestObjectData() = default;
};

}  // namespace KorvaneServer::GameData
