/*
 * Builds lobby character models on demand and caches them in two maps under one shared key, the
 * objects in _models and their rules units in _units. GetModel looks the key up, falls back to
 * MakeModel, and sets the layer on the result. For a screen, MakeModel also has BindScreenUnit
 * create the rules unit; _units owns it and the view gets only a raw pointer. Forget clears both
 * maps together, so a key never keeps a unit after its model's entry is dropped.
 */
#include "lobby/CharactersModelsManager.h"

#include "account/AccountData.h"
#include "account/SessionAccount.h"
#include "battle/scene/Spawner.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitsTypes.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "data/tables/ArmorTraitsDB.h"
#include "data/tables/GameParameters.h"
#include "data/tables/UnitsDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "rules/board/GameUtils.h"
#include "rules/units/ServerUnit.h"
#include "shell/AssetsLoader.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;
using KorvaneServer::ServerUnit;
using KorvaneServer::GameData::AccountData;

void CharactersModelsManager::RegisterType() {
    engine::ComponentTypes::Register<CharactersModelsManager>("CharactersModelsManager")
        .Base<engine::Behaviour>()
        .Field("playerSpawnerPrefab", &CharactersModelsManager::playerSpawnerPrefab);
}

// Defined here, where ServerUnit is a complete type: the header only declares it, and the
// unique_ptr map cannot destroy its values without the full class.
CharactersModelsManager::CharactersModelsManager() = default;
CharactersModelsManager::~CharactersModelsManager() = default;

// Doubling leaves the lowest bit free for the use: unit 7 gives 14 for a screen and 15 for the
// scene, so both can be cached side by side. A model made at one level also answers requests for
// other levels until it is forgotten.
int32_t CharactersModelsManager::CalculateHash(int32_t unitDataId, int32_t /*unitLevel*/, bool forUi) {
    return korv::AddWrapped(korv::MultiplyWrapped(unitDataId, 2), forUi ? 0 : 1);
}

engine::GameObject* CharactersModelsManager::GetModel(int32_t unitDataId, int32_t layer, int32_t unitLevel, bool forUi) {
    const int32_t key = CalculateHash(unitDataId, unitLevel, forUi);
    auto cached = _models.find(key);
    // The object may have been destroyed elsewhere while its entry stayed; the stale entry and its
    // rules unit are dropped and a new model is made.
    if (cached != _models.end() && !cached->second.get()) {
        Forget(key);
        cached = _models.end();
    }
    engine::GameObject* model = cached != _models.end() ? cached->second.get() : MakeModel(unitDataId, unitLevel, forUi);
    if (!model) return nullptr;
    UtilitesScene::SetLayerRecursively(model, layer);
    return model;
}

engine::GameObject* CharactersModelsManager::MakeModel(int32_t unitDataId, int32_t unitLevel, bool forUi) {
    const AccountData* account = SessionAccount::Get();
    // Without an account the -1 stays as it is.
    if (unitLevel == -1 && account) unitLevel = account->ArmorMaxLevel();
    const Spawner::SpawnUnit* entry = nullptr;
    if (const Spawner* spawner = playerSpawnerPrefab.get())
        for (const Spawner::SpawnUnit& u : spawner->spawnUnits)
            if (static_cast<int32_t>(u.dataId) == unitDataId) {
                entry = &u;
                break;
            }
    if (!entry) {
        Log::Error("Not found character model for id=" + std::to_string(unitDataId) + " (" +
                         korv::EnumToString(static_cast<UnitsTypes::DataType>(unitDataId)) + ")");
        return nullptr;
    }
    AssetsLoader* loader = AssetsLoader::Instance();
    engine::GameObject* model = loader ? loader->InstantiateUnitSync(entry->unitName) : nullptr;
    if (!model) {
        Log::Warning("Cannot load unit " + entry->unitName);
        return nullptr;
    }
    // The level may have changed above, but it takes no part in the key, so this equals the key
    // GetModel searched for.
    const int32_t key = CalculateHash(unitDataId, unitLevel, forUi);
    if (forUi) BindScreenUnit(model, unitDataId, unitLevel, key);
    // A scene model has these behaviours switched off without exception, while a screen model
    // keeps its animators; colliders go off for both.
    for (engine::Behaviour* behaviour : model->GetComponents<engine::Behaviour>())
        if (!forUi || !dynamic_cast<engine::Animator*>(behaviour)) behaviour->SetEnabled(false);
    for (engine::Collider* collider : model->GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
    model->transform()->SetParent(transform(), !forUi);
    model->SetActive(false);
    _models[key] = model;
    return model;
}

bool CharactersModelsManager::BindScreenUnit(engine::GameObject* model, int32_t unitDataId, int32_t unitLevel, int32_t key) {
    Unit* view = model->GetComponent<Unit>();
    const auto* row = KorvaneServer::GameData::UnitsDB::Get(unitDataId);
    if (!view || !row) return false;
    const AccountData* account = SessionAccount::Get();
    const int32_t heroArmor = AccountData::GetHeroArmorByPrefab(unitDataId);
    const bool selected = account && heroArmor == static_cast<int32_t>(account->selectedArmor);
    // A unit that is no hero armour (-1) and the account's selected armour use the list deck;
    // another hero armour uses its own free deck, as does every hero armour when there is no
    // account.
    const int32_t deckId =
        heroArmor == -1 || selected ? ServerUnit::DECK_FROM_LIST_ID : GameParameters::GetArmorFreeDeckId(heroArmor);
    auto unit = std::make_unique<ServerUnit>(0, 0, *row, unitLevel, nullptr, 0, deckId);
    if (heroArmor != -1 && account) {
        const auto armor = static_cast<AccountData::ArmorType>(heroArmor);
        GameUtils::ApplyUpgrades(armor, account->upgrades, KorvaneServer::GameData::ArmorTraitsDB::GetTraitUpgradesByArmor(armor),
                                 unit.get());
    }
    view->SetUnit(unit.get(), true);
    // Moving the unique_ptr hands over ownership but leaves the unit at its address, so the
    // pointer given to the view stays valid.
    _units[key] = std::move(unit);
    return true;
}

void CharactersModelsManager::Forget(int32_t key) {
    _models.erase(key);
    _units.erase(key);
}

void CharactersModelsManager::DestroyModel(int32_t unitDataId, int32_t unitLevel, bool forUi) {
    const int32_t key = CalculateHash(unitDataId, unitLevel, forUi);
    auto it = _models.find(key);
    if (it == _models.end()) return;
    // Read before Forget, whose erase invalidates the iterator.
    engine::GameObject* model = it->second.get();
    Forget(key);
    if (model) engine::DestroyImmediate(model);
}

void CharactersModelsManager::DestroyModelNotImmediately(int32_t unitDataId, int32_t unitLevel, bool forUi) {
    const int32_t key = CalculateHash(unitDataId, unitLevel, forUi);
    auto it = _models.find(key);
    if (it == _models.end()) return;
    engine::GameObject* model = it->second.get();
    // The entry goes now though the object lasts until the end of the frame, so a GetModel in the
    // same frame makes a new model instead of returning the dying one.
    Forget(key);
    if (model) engine::Destroy(model);
}
