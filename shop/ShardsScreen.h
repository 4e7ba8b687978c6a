#pragma once
// The shards screen: every card the account holds shards of, how far each is
// from a whole card, and the merge of full sets of shards into cards by the
// server. The list keeps its items between showings; a merge blocks the taps
// until a second of real time after its answer.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/maths/Color.h"
#include "lobby/SwitchableScreen.h"

namespace korv::engine {
class Animator;
class Button;
class GameObject;
class Graphic;
class ScrollRect;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class CardData;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class CardUI;
class PlayAudioOnEvent;

// One card of the list: its picture, names, shard count and a background grey while the set is short.
class ShardsItem : public korv::engine::Behaviour {
public:
    using Callback = std::function<void(int32_t cardId)>;
    static void RegisterType();

    void Awake() override;
    void OnClick();
    void Setup(int32_t cardId, int32_t shardsCurrent, int32_t shardsMax, Callback callback);
    void SetCount(int32_t shardsCurrent, int32_t shardsMax);

    const KorvaneServer::GameData::CardData* Card = nullptr;

    // Set in the scene.
    korv::engine::Ref<korv::engine::Button> _shardButton;
    korv::engine::Ref<CardUI> _cardUI;
    korv::engine::Ref<korv::engine::Text> _cardName;
    korv::engine::Ref<korv::engine::Text> _cardSubheader;
    korv::engine::Ref<korv::engine::Text> _shardsLabel;
    korv::engine::Ref<korv::engine::Graphic> _background;
    korv::engine::Color _availibleColor = korv::engine::Color(1, 1, 1, 1);
    korv::engine::Color _notAvailibleColor = korv::engine::Color(0.5f, 0.5f, 0.5f, 1);

private:
    Callback _callback;
    bool _connected = false;
};

class ShardsScreen : public SwitchableScreen {
public:
    static constexpr const char* NOT_SHARDED_STATE = "NotSharded";
    static constexpr const char* SHARDING_STATE = "Sharding";
    static constexpr float PROCESSING_GUARD_SECONDS = 1.0f;

    static void RegisterType();

    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::SHARDS; }
    void Prepare() override;
    void OnActivated() override;

    void OnShardsClick(int32_t cardId);
    void OnCraftClick();
    void OnMergeResponse(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    void FillShards();
    void UpdateCounters(int32_t cardId);

    int32_t CurrentCardId() const { return _currentCardId; }
    bool IsProcessing() const { return _isProcessing; }
    const std::vector<korv::engine::Ref<ShardsItem>>& Items() const { return _shardItems; }

    // Set in the scene.
    korv::engine::Ref<korv::engine::ScrollRect> _shardsListScroll;
    korv::engine::Ref<korv::engine::GameObject> _shardsContainer;
    korv::engine::Ref<ShardsItem> _itemTemplate;
    korv::engine::Ref<CardUI> _deactivatedCardUI;
    korv::engine::Ref<CardUI> _activatedCardUI;
    korv::engine::Ref<korv::engine::Animator> _craftAnimator;
    korv::engine::Ref<korv::engine::Button> _craftButton;
    korv::engine::Ref<korv::engine::GameObject> _disabledObject;
    korv::engine::Ref<korv::engine::GameObject> _enabledObject;
    korv::engine::Ref<korv::engine::Text> _shardsCountText;
    korv::engine::Ref<korv::engine::Text> _shardsCountAnimText;
    korv::engine::Ref<korv::engine::Slider> _shardsSlider;
    korv::engine::Ref<PlayAudioOnEvent> _craftSound;

private:
    korv::engine::Routine ClearProcessingLater();

    std::vector<korv::engine::Ref<ShardsItem>> _shardItems;
    int32_t _currentCardId = 0;
    bool _isProcessing = false;
    korv::engine::Coroutine _delayRoutine;
};

}  // namespace KorvaneCommon::UI
