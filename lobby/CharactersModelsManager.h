#pragma once
// The lobby scene's cache of character models: the main screen's optional
// character and the models of the set-up, mate and upgrade screens. A model
// is made once from the player spawner's model names and kept,
// hidden under the manager, until a screen destroys it or the scene ends;
// every request only sets its render layer again. A model for a screen
// carries a rules unit (with the account's upgrades for a hero armour) and
// keeps its animation; a model for the 3D scene keeps none of its behaviours.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Object.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
}
namespace KorvaneServer {
class ServerUnit;
}
class Spawner;

class CharactersModelsManager : public SceneSingleton<CharactersModelsManager> {
public:
    static constexpr const char* SINGLETON_NAME = "CharactersModelsManager";
    static void RegisterType();

    // The player spawner whose unit list names the models (an inactive object of the scene).
    korv::engine::Ref<Spawner> playerSpawnerPrefab;

    CharactersModelsManager();
    ~CharactersModelsManager() override;

    // The cached model (made when none is), on the layer given; null when the unit has
    // no spawn entry or its model cannot be made. A unit level of -1 is the account's
    // highest armour level. The caller places and shows it.
    korv::engine::GameObject* GetModel(int32_t unitDataId, int32_t layer, int32_t unitLevel, bool forUi);
    // Forgets the model and destroys it at once.
    void DestroyModel(int32_t unitDataId, int32_t unitLevel, bool forUi);
    // Forgets the model and destroys it at the end of the frame.
    void DestroyModelNotImmediately(int32_t unitDataId, int32_t unitLevel, bool forUi);
    // The cache key: id × 2 + 1 for the scene, id × 2 for a screen; the level takes no part.
    static int32_t CalculateHash(int32_t unitDataId, int32_t unitLevel, bool forUi);

    size_t CachedCount() const { return _models.size(); }

private:
    korv::engine::GameObject* MakeModel(int32_t unitDataId, int32_t unitLevel, bool forUi);
    // The rules unit a screen's model shows; false when the units table lacks the row.
    bool BindScreenUnit(korv::engine::GameObject* model, int32_t unitDataId, int32_t unitLevel, int32_t key);
    void Forget(int32_t key);

    std::map<int32_t, korv::engine::Ref<korv::engine::GameObject>> _models;
    std::map<int32_t, std::unique_ptr<KorvaneServer::ServerUnit>> _units;
};
