/*
 * Runs the forge presentation from two coroutines and one animation event. Closing the gates sets
 * an animator flag; the event at the end of the closing sets _isCraftReady, which WaitForClose
 * polls before it starts the default forge effects. An answer replaces that wait with Reveal,
 * which waits for the gates itself if need be, applies the rarity or error look, runs the stored
 * callback and opens the gates again. _delayRoutine holds whichever routine was started last, so
 * starting one stops the other.
 */
#include "decks/SceneCraftEffectManager.h"

#include <utility>

#include "data/tables/CardData.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/FieldRecord.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/SettingsUI.h"

namespace engine = korv::engine;
using Forge = KorvaneCommon::UI::SceneCraftEffectManager;

namespace korv::engine {
template <>
struct FieldCodec<Forge::CraftParticles> : RecordCodec<Forge::CraftParticles> {
    using C = Forge::CraftParticles;
    // The table is built on the first call and shared by later ones. Each string stands apart from
    // its member, so renaming a member in C++ leaves the string as it was.
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {
            Member("_defaultParticles", &C::_defaultParticles), Member("_errorParticles", &C::_errorParticles),
            Member("_uncommonParticles", &C::_uncommonParticles), Member("_rareParticles", &C::_rareParticles),
            Member("_epicParticles", &C::_epicParticles), Member("_legendaryParticles", &C::_legendaryParticles)};
        return members;
    }
};
template <>
struct FieldCodec<Forge::ObjectsToEnable> : RecordCodec<Forge::ObjectsToEnable> {
    using C = Forge::ObjectsToEnable;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {
            Member("_defaultObject", &C::_defaultObject), Member("_errorObject", &C::_errorObject),
            Member("_uncommonObject", &C::_uncommonObject), Member("_rareObject", &C::_rareObject),
            Member("_epicObject", &C::_epicObject), Member("_legendaryObject", &C::_legendaryObject)};
        return members;
    }
};
template <>
struct FieldCodec<Forge::ObjectWithRarityMaterials> : RecordCodec<Forge::ObjectWithRarityMaterials> {
    using C = Forge::ObjectWithRarityMaterials;
    static const RecordMembers<C>& Members() {
        static const RecordMembers<C> members = {
            Member("_renderer", &C::_renderer),           Member("_defaultMaterial", &C::_defaultMaterial),
            Member("_errorMaterial", &C::_errorMaterial), Member("_uncommonMaterial", &C::_uncommonMaterial),
            Member("_rareMaterial", &C::_rareMaterial),   Member("_epicMaterial", &C::_epicMaterial),
            Member("_legendaryMaterial", &C::_legendaryMaterial)};
        return members;
    }
};
}  // namespace korv::engine

namespace KorvaneCommon::UI {

using KorvaneServer::GameData::CardData;

namespace {

// The item of a look by rarity: Uncommon to Legendary have their own, anything else the default.
template <class T>
T& ForgeLookOfRarity(int32_t rarity, T& byDefault, T& uncommon, T& rare, T& epic, T& legendary) {
    // One switch serves particles, objects and materials, so they agree on which rarities have a
    // look of their own. The result is a reference to one of the arguments, not a copy, and is
    // valid only as long as that field.
    switch (static_cast<CardData::Rarity>(rarity)) {
        case CardData::Rarity::Uncommon: return uncommon;
        case CardData::Rarity::Rare: return rare;
        case CardData::Rarity::Epic: return epic;
        case CardData::Rarity::Legendary: return legendary;
        default: return byDefault;
    }
}

void ForgePlay(const engine::Ref<engine::ParticleSystem>& system) {
    if (engine::ParticleSystem* particles = system.get()) particles->Play();
}

void ForgeStop(const engine::Ref<engine::ParticleSystem>& system, bool clear) {
    if (engine::ParticleSystem* particles = system.get())
        particles->Stop(true, clear ? engine::ParticleSystem::StopBehavior::StopEmittingAndClear
                                    : engine::ParticleSystem::StopBehavior::StopEmitting);
}

void ForgeStopAll(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool clear) {
    for (const auto& system : systems) ForgeStop(system, clear);
}

void ForgeShow(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

int32_t SceneCraftEffectManager::IsClosedAnimParam() {
    static const int32_t hash = engine::Animator::StringToHash(IS_CLOSED_PARAM);
    return hash;
}

void SceneCraftEffectManager::RegisterType() {
    // The gates' animation event reaches OnCraftAnimationReady by its message name; without it
    // _isCraftReady would stay false after a closing and WaitForClose would keep waiting.
    engine::ComponentTypes::Register<SceneCraftEffectManager>("SceneCraftEffectManager")
        .Field("_animator", &SceneCraftEffectManager::_animator)
        .Field("_craftParticles", &SceneCraftEffectManager::_craftParticles)
        .Field("_errorParticles", &SceneCraftEffectManager::_errorParticles)
        .Field("_craftDelay", &SceneCraftEffectManager::_craftDelay)
        .Field("_objectsToEnable", &SceneCraftEffectManager::_objectsToEnable)
        .Field("_objectsToRecolor", &SceneCraftEffectManager::_objectsToRecolor)
        .Field("_craftParticlesByRarity", &SceneCraftEffectManager::_craftParticlesByRarity)
        .Field("_craftSound", &SceneCraftEffectManager::_craftSound)
        .Message("OnCraftAnimationReady", &SceneCraftEffectManager::OnCraftAnimationReady);
}

// ---- the looks ----

void SceneCraftEffectManager::CraftParticles::EmitDefault() { ForgePlay(_defaultParticles); }
void SceneCraftEffectManager::CraftParticles::EmitError() { ForgePlay(_errorParticles); }
void SceneCraftEffectManager::CraftParticles::EmitByRarity(int32_t rarity) {
    ForgePlay(ForgeLookOfRarity(rarity, _defaultParticles, _uncommonParticles, _rareParticles, _epicParticles,
                                _legendaryParticles));
}
void SceneCraftEffectManager::CraftParticles::StopEmittingAll(bool clearParticles) {
    for (const auto* system : {&_defaultParticles, &_errorParticles, &_uncommonParticles, &_rareParticles,
                               &_epicParticles, &_legendaryParticles})
        ForgeStop(*system, clearParticles);
}

void SceneCraftEffectManager::ObjectsToEnable::HideAll() {
    for (const auto* object :
         {&_defaultObject, &_errorObject, &_uncommonObject, &_rareObject, &_epicObject, &_legendaryObject})
        ForgeShow(*object, false);
}
void SceneCraftEffectManager::ObjectsToEnable::SetDefault() {
    // Hiding comes first in case two looks share one object, which the other order would leave
    // hidden. If the object to show is missing, the set shows nothing.
    HideAll();
    ForgeShow(_defaultObject, true);
}
void SceneCraftEffectManager::ObjectsToEnable::SetError() {
    HideAll();
    ForgeShow(_errorObject, true);
}
void SceneCraftEffectManager::ObjectsToEnable::SetByRarity(int32_t rarity) {
    HideAll();
    ForgeShow(ForgeLookOfRarity(rarity, _defaultObject, _uncommonObject, _rareObject, _epicObject, _legendaryObject),
              true);
}

void SceneCraftEffectManager::ObjectWithRarityMaterials::SetMaterial(engine::Material* material) {
    if (material)
        if (engine::Renderer* renderer = _renderer.get()) renderer->SetSharedMaterial(material);
}
void SceneCraftEffectManager::ObjectWithRarityMaterials::SetDefaultMaterial() { SetMaterial(_defaultMaterial.get()); }
void SceneCraftEffectManager::ObjectWithRarityMaterials::SetError() { SetMaterial(_errorMaterial.get()); }
void SceneCraftEffectManager::ObjectWithRarityMaterials::SetRarityMaterial(int32_t rarity) {
    SetMaterial(ForgeLookOfRarity(rarity, _defaultMaterial, _uncommonMaterial, _rareMaterial, _epicMaterial,
                                  _legendaryMaterial)
                    .get());
}

// ---- the gates and the reveal ----

void SceneCraftEffectManager::SetClosed(bool closed) {
    if (engine::Animator* animator = _animator.get()) animator->SetBool(IsClosedAnimParam(), closed);
}

void SceneCraftEffectManager::StopDelayRoutine() {
    if (_delayRoutine) StopCoroutine(_delayRoutine);
    _delayRoutine = {};
}

// Jumps to the closed idle state instead of playing the closing, so _isCraftReady is set here and
// not by the animation event. A CloseDoors that follows runs its callback at once.
void SceneCraftEffectManager::ResetEffectsAndAnimations() {
    SetClosed(true);
    if (engine::Animator* animator = _animator.get()) animator->Play(CLOSED_IDLE_STATE);
    _isCraftReady = true;
    ForgeStopAll(_craftParticles, true);
    ForgeStopAll(_errorParticles, true);
    for (CraftParticles& set : _craftParticlesByRarity) set.StopEmittingAll(true);
    for (ObjectWithRarityMaterials& object : _objectsToRecolor) object.SetDefaultMaterial();
    StopDelayRoutine();
    for (ObjectsToEnable& set : _objectsToEnable) set.SetDefault();
}

void SceneCraftEffectManager::CloseDoors(std::function<void()> closeCallback) {
    SetClosed(true);
    // A second call before the gates have closed replaces the waiting callback, and the first one
    // is not run.
    _closeCallback = std::move(closeCallback);
    // The exchange empties the field before the call, so the callback runs once and may call
    // CloseDoors itself without losing the new callback.
    if (_isCraftReady && _closeCallback) std::exchange(_closeCallback, {})();
}

void SceneCraftEffectManager::OnCraftAnimationReady() {
    _isCraftReady = true;
    if (_closeCallback) std::exchange(_closeCallback, {})();
}

void SceneCraftEffectManager::PlayCraftWithCallback(std::function<void()> callback) {
    // Null also drops a close callback still waiting. The new callback is kept for the end of
    // Reveal, not for the end of the closing.
    CloseDoors(nullptr);
    _callback = std::move(callback);
    StopDelayRoutine();
    _delayRoutine = StartCoroutine(WaitForClose());
}

void SceneCraftEffectManager::OnCraftDataReceived(const CardData* card, bool isSuccess) {
    // Both values go into fields because Reveal reads them only after its first delay, so the card
    // must stay alive until then. Stopping the earlier wait loses nothing, as Reveal waits for the
    // gates itself; a second answer during a reveal starts the delays over.
    _craftedCard = card;
    _isSuccess = isSuccess;
    StopDelayRoutine();
    _delayRoutine = StartCoroutine(Reveal());
}

engine::Routine SceneCraftEffectManager::WaitForClose() {
    while (!_isCraftReady) co_await engine::WaitForNextFrame{};
    PlayAnimationCraft();
}

engine::Routine SceneCraftEffectManager::Reveal() {
    // With the gates still moving, the forge effects start from here, since the routine that would
    // have started them was stopped. With the gates closed the wait is skipped, so effects already
    // begun are not started again.
    if (!_isCraftReady) co_await WaitForClose();
    // With the default delay of 1, the look changes one real second after the gates are ready and
    // the callback follows one second of game time later.
    co_await engine::WaitForSecondsRealtime{_craftDelay};
    SetupCardData(_craftedCard, _isSuccess);
    co_await engine::WaitForSeconds{_craftDelay};
    // The handle is dropped before the callback, so a StopDelayRoutine called from there does not
    // stop the very routine running it.
    _delayRoutine = {};
    if (_callback) {
        // Runs a copy, since a callback that replaces _callback would otherwise destroy the
        // function it is running in. The field keeps its value for later reveals.
        const std::function<void()> callback = _callback;
        callback();
    }
    // Opening ends the ready state, so the next CloseDoors waits for the animation event again.
    // Emission stops without a clear, which lets the last particles fade out.
    SetClosed(false);
    _isCraftReady = false;
    ForgeStopAll(_craftParticles, false);
    ForgeStopAll(_errorParticles, false);
    for (CraftParticles& set : _craftParticlesByRarity) set.StopEmittingAll(false);
}

void SceneCraftEffectManager::PlayAnimationCraft() {
    if (!SettingsUI::IsSoundMuted()) PlayAudioOnEvent::PlaySound(_craftSound.get(), 1, 1);
    for (const auto& system : _craftParticles) ForgePlay(system);
    // The answer is not used here, so these sets start in the default look and SetupCardData
    // switches them later.
    for (CraftParticles& set : _craftParticlesByRarity) set.EmitDefault();
}

void SceneCraftEffectManager::SetupCardData(const CardData* card, bool isSuccess) {
    if (isSuccess) {
        const int32_t rarity = card ? static_cast<int32_t>(card->rarity) : 0;
        for (ObjectWithRarityMaterials& object : _objectsToRecolor) object.SetRarityMaterial(rarity);
        for (CraftParticles& set : _craftParticlesByRarity) {
            // The stop must come first: a Common card uses the default system, which may be
            // playing already, and a later stop would end the new look too.
            set.StopEmittingAll(false);
            set.EmitByRarity(rarity);
        }
        for (ObjectsToEnable& set : _objectsToEnable) set.SetByRarity(rarity);
        return;
    }
    // This branch does not read the card, so it may be null.
    ForgeStopAll(_craftParticles, false);
    for (const auto& system : _errorParticles) ForgePlay(system);
    for (ObjectWithRarityMaterials& object : _objectsToRecolor) object.SetError();
    for (CraftParticles& set : _craftParticlesByRarity) set.EmitError();
    for (ObjectsToEnable& set : _objectsToEnable) set.SetError();
}

}  // namespace KorvaneCommon::UI
