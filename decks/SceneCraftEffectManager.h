#pragma once
// The forge behind the forge screen: a pair of gates that close while a card
// is made and open to reveal it, forge particles and a sound, and the model
// recoloured in the crafted card's rarity (or in an error look for a broken
// card). The screen hands it the answer and gets its callback once the
// presentation is ready: the gates closed, a wait in real time, the card's
// look, a wait in game time.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace korv::engine {
class Animator;
class AudioClip;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class CardData;
}

namespace KorvaneCommon::UI {

class SceneCraftEffectManager : public korv::engine::Behaviour {
public:
    static constexpr const char* IS_CLOSED_PARAM = "IsClosed";
    static constexpr const char* CLOSED_IDLE_STATE = "Idle_GatesClosed";
    static constexpr const char* OPEN_IDLE_STATE = "Idle_GatesOpened";
    static int32_t IsClosedAnimParam();

    // One particle system per look: default, error, and one per rarity from Uncommon to Legendary.
    struct CraftParticles {
        korv::engine::Ref<korv::engine::ParticleSystem> _defaultParticles;
        korv::engine::Ref<korv::engine::ParticleSystem> _errorParticles;
        korv::engine::Ref<korv::engine::ParticleSystem> _uncommonParticles;
        korv::engine::Ref<korv::engine::ParticleSystem> _rareParticles;
        korv::engine::Ref<korv::engine::ParticleSystem> _epicParticles;
        korv::engine::Ref<korv::engine::ParticleSystem> _legendaryParticles;
        void EmitDefault();
        void EmitError();
        // Common and any other value: the default system.
        void EmitByRarity(int32_t rarity);
        void StopEmittingAll(bool clearParticles);
    };
    // One object per look; exactly one is shown.
    struct ObjectsToEnable {
        korv::engine::Ref<korv::engine::GameObject> _defaultObject;
        korv::engine::Ref<korv::engine::GameObject> _errorObject;
        korv::engine::Ref<korv::engine::GameObject> _uncommonObject;
        korv::engine::Ref<korv::engine::GameObject> _rareObject;
        korv::engine::Ref<korv::engine::GameObject> _epicObject;
        korv::engine::Ref<korv::engine::GameObject> _legendaryObject;
        void HideAll();
        void SetDefault();
        void SetError();
        void SetByRarity(int32_t rarity);
    };
    // A renderer and its material per look; a missing material leaves the renderer as it is.
    struct ObjectWithRarityMaterials {
        korv::engine::Ref<korv::engine::Renderer> _renderer;
        korv::engine::Ref<korv::engine::Material> _defaultMaterial;
        korv::engine::Ref<korv::engine::Material> _errorMaterial;
        korv::engine::Ref<korv::engine::Material> _uncommonMaterial;
        korv::engine::Ref<korv::engine::Material> _rareMaterial;
        korv::engine::Ref<korv::engine::Material> _epicMaterial;
        korv::engine::Ref<korv::engine::Material> _legendaryMaterial;
        void SetMaterial(korv::engine::Material* material);
        void SetDefaultMaterial();
        void SetError();
        void SetRarityMaterial(int32_t rarity);
    };

    static void RegisterType();

    // Gates closed at once, every effect stopped and cleared, the default look.
    void ResetEffectsAndAnimations();
    // Closes the gates; the callback runs at once when they are closed, else when the closing ends.
    void CloseDoors(std::function<void()> closeCallback);
    // The gates' animation event at the end of the closing.
    void OnCraftAnimationReady();
    // Closes the gates and starts the forge once they are closed; the callback ends each reveal.
    void PlayCraftWithCallback(std::function<void()> callback);
    // Starts (or restarts) the reveal of the answer.
    void OnCraftDataReceived(const KorvaneServer::GameData::CardData* card, bool isSuccess);
    void PlayAnimationCraft();
    void SetupCardData(const KorvaneServer::GameData::CardData* card, bool isSuccess);

    bool IsCraftReady() const { return _isCraftReady; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::Animator> _animator;
    std::vector<korv::engine::Ref<korv::engine::ParticleSystem>> _craftParticles;
    std::vector<korv::engine::Ref<korv::engine::ParticleSystem>> _errorParticles;
    float _craftDelay = 1;
    std::vector<ObjectsToEnable> _objectsToEnable;
    std::vector<ObjectWithRarityMaterials> _objectsToRecolor;
    std::vector<CraftParticles> _craftParticlesByRarity;
    korv::engine::Ref<korv::engine::AudioClip> _craftSound;

private:
    void SetClosed(bool closed);
    void StopDelayRoutine();
    korv::engine::Routine WaitForClose();
    korv::engine::Routine Reveal();

    std::function<void()> _callback;
    std::function<void()> _closeCallback;
    korv::engine::Coroutine _delayRoutine;
    bool _isSuccess = false;
    const KorvaneServer::GameData::CardData* _craftedCard = nullptr;
    bool _isCraftReady = false;
};

}  // namespace KorvaneCommon::UI
