#pragma once
// The skulls mode screen. The mode's state lives on the server: the screen
// asks for it on every showing and after every action, writes it into the
// account's skulls ratings and shows it: the skulls collected and the boxes
// they open, four rows of skull counters (difficulty, tries left, PvP wins,
// the x2 bonus) that animate only what changed since the last showing, and
// the season's time left. It sends the player's actions (start a try, open a
// box, buy PvP wins with gold, buy the x2 bonus or box unlocks with real
// money) and, when the server lets a try start, starts the skulls mission.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountData.h"
#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "lobby/SkullsBoxUI.h"
#include "lobby/SwitchableScreen.h"
#include "shell/ObjectsPool.h"
#include "progression/RewardsScreenUI.h"

namespace KorvaneServer::Operations {
class AbstractResponse;
class UpdateSkullsModeStateResponse;
}
namespace KorvaneServer::Events {
class GameReadyEvent;
}

namespace KorvaneCommon::UI {

class SkullBoxDialog;
class UITimer;

class SkullsModeScreenUI : public SwitchableScreen, public RewardsScreenUI::IListener, public SkullsBoxUI::IListener {
public:
    KORV_NESTED_ENUM(CounterType, int32_t, Difficulty = 0, Tries = 1, PvpWins = 2, BonusX2 = 3, Count = 4)

    // The store's product namespace of the game, before each product's own id.
    static inline const std::string IN_APP_PRODUCT_PREFIX = "com.korvane.";
    static inline const std::string QEP_TROPHY_BOOST_X2 = IN_APP_PRODUCT_PREFIX + "qep_trophy_boost_x2";
    static inline const std::string QEP_TROPHY_4 = IN_APP_PRODUCT_PREFIX + "qep_trophy_4";
    static constexpr const char* COUNTER_KEY_PREFIX = "skulls_mode_counter_";
    static constexpr const char* SHOW_SKULLS_MODE_KEY = "show_skulls_mode";
    static constexpr int EFFECTS_POOL_SIZE = 4;
    // The price text of a product while the store is not ready.
    static constexpr const char* UNKNOWN_PRICE = "xxx$";

    static void RegisterType();

    template <class T>
    using Ref = korv::engine::Ref<T>;
    using GameObject = korv::engine::GameObject;
    using ResponsePtr = std::shared_ptr<KorvaneServer::Operations::AbstractResponse>;

    // ---- scene data ----
    Ref<korv::engine::Text> _skullsCountLabel;
    std::vector<Ref<SkullsBoxUI>> _skullsBoxes;
    // One parent per counter row, in CounterType order.
    std::vector<Ref<GameObject>> _counterGreeds;
    Ref<GameObject> _loadingScreen;
    Ref<UITimer> _seasonTimer;
    std::vector<Ref<GameObject>> _purchaseBoxesButtons;
    Ref<GameObject> _purchaseBonusX2Button;
    Ref<korv::engine::Text> _bonusX2Label;
    Ref<GameObject> _skullBreakEffect;
    Ref<GameObject> _skullAppearEffect;
    Ref<GameObject> _skullPrefab;
    float _animationsDelay = 1;
    Ref<GameObject> _fillPvpWinsButton;
    Ref<SkullBoxDialog> _skullBoxDialog;
    Ref<korv::engine::Slider> _skullsProgress;

    SkullsModeScreenUI();
    ~SkullsModeScreenUI() override;

    // ---- the screen hooks (the base's type NONE is kept) ----
    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void Update() override;

    // ---- listeners ----
    void OnRewardsScreenShow(bool show) override;
    void OnSkullsBoxClick(int32_t boxIndex) override;

    // Counter animations are running.
    bool WaitForAnimations() const { return _currentDelay > 0; }

    // ---- buttons ----
    void OnPlayClick();
    void OnPlusPvpWinsClick();
    void OnUnlockBoxesClick();
    void OnPurchaseX2Click();
    void OnPurchasePvpPassClick();

    // ---- answers and events ----
    void OnUpdateSkullsModeStateResponse(ResponsePtr response);
    void OnPurchasePvpWinsResponse(ResponsePtr response);
    void OnGameReadyEvent(const KorvaneServer::Events::GameReadyEvent& event);

    // ---- for tests and the scene ----
    int32_t MaxSkullsCount() const { return maxSkullsCount; }
    bool StartMissionPending() const { return _startMission; }
    float CurrentDelay() const { return _currentDelay; }
    bool HasDelayedAction() const { return static_cast<bool>(_delayedAction); }
    // The skull objects of a counter row.
    const std::vector<Ref<GameObject>>& CounterRow(CounterType type) const;

private:
    void UpdatePlayerCounters(const KorvaneServer::Operations::UpdateSkullsModeStateResponse& response);
    void UpdateGUI(const KorvaneServer::Operations::UpdateSkullsModeStateResponse& response);
    void UpdateSeasonTimer(int32_t lastDayOfSeason);
    // The count (computed wide from the reply) is shown, and kept, as the row can show it: 0 to its skulls.
    void ShowSkullsCountOfType(CounterType counterType, int64_t count);
    void OnUnableToStartMission();
    void PurchasePvpWins(const std::string& messageText);
    void OnPurchaseProductClick(int32_t product, const std::string& dialogText);
    void PurchaseCredits(int32_t product);
    void OnPurchaseSuccess();
    void OnGameStart();
    void CreateCounters();
    void BindButtons();
    // Adds the action to the object's button (nothing without one).
    static void BindClick(GameObject* object, std::function<void()> action);
    void ReturnEffects();
    // Sends the state request: plain, with a box to open, or with a try to start.
    void SendStateRequest(int32_t rewardBox, bool startMission);
    std::function<void(ResponsePtr)> StateListener();
    // The in-app row id of a store product id, 0 (logged) without the row.
    static int32_t InappIdOf(const std::string& productId);
    static void ShowMessage(const std::string& key);

    KorvaneServer::GameData::AccountData* _account = nullptr;
    std::array<std::vector<Ref<GameObject>>, static_cast<size_t>(CounterType::Count)> playerCounters;
    bool _startMission = false;
    float _currentDelay = 0;
    std::function<void()> _delayedAction;
    int32_t maxSkullsCount = 0;
    std::unique_ptr<ObjectsPool<GameObject>> _breakEffects;
    std::unique_ptr<ObjectsPool<GameObject>> _appearEffects;
    // Effects placed on animated skulls, parked again when the animations end.
    std::vector<std::pair<ObjectsPool<GameObject>*, Ref<GameObject>>> _placedEffects;
};

}  // namespace KorvaneCommon::UI
