#pragma once
// The lobby's energy and PvP-token widgets: the balance of its maximum, the
// countdown to the next refill while one is pending and below the maximum, and
// the shop button that offers the missing currency.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "progression/RefillManagers.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class UITimer;

class EnergyInfoUI : public korv::engine::Behaviour, public IEnergyListener {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _energyLabel;
    korv::engine::Ref<korv::engine::Text> _energyNoTimerLabel;  // may be empty
    korv::engine::Ref<UITimer> _timer;                         // may be empty
    korv::engine::Ref<korv::engine::Button> _shopButton;

    void Awake() override;
    void OnDestroy() override;
    void OnEnergyInitialized() override;
    // "¬ {0}/{1}"; the label case by the refill and the shop's gate.
    void OnEnergyChanged(int32_t currentEnergy) override;
    void OnShopButtonClick();
    void OnBuyEnergyResponse();
};

class PvpTokensInfoUI : public korv::engine::Behaviour, public IPvpTokenListener {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _tokensLabel;
    korv::engine::Ref<UITimer> _timer;
    korv::engine::Ref<korv::engine::Button> _shopButton;  // may be empty

    void Awake() override;
    void OnDestroy() override;
    void OnTokensInitialized() override;
    void OnTokensChanged(int32_t currentTokens) override;
    void OnShopButtonClick();
};

}  // namespace KorvaneCommon::UI
