#pragma once
// The piggybank dialog: one piggybank's title, level, rules, poster, life-timer
// countdown, the rewards it holds, its filling bar with a mark per rank and one
// buy button per priced multiplier of the rank reached. Buying asks the server
// to confirm the filling, then the player to confirm the price, then pays by a
// real-money purchase, by a currency (BuyRewardForCash) or by a rewarded video;
// a bought piggybank leaves the lobby and its successors come.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/Piggybank.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "progression/RewardContainerUI.h"

namespace korv::engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace korv::engine
namespace KorvaneServer::Operations {
class AbstractResponse;
}
namespace KorvaneServer::GameData {
class PiggybankItemData;
}
class BuyButttonUI;
class WebImageLoader;

namespace KorvaneCommon::UI {
class PiggybankProgressBar;
class UITimer;

// The piggybank's reward cell: an item not yet earned is drawn see-through.
class PiggyRewardContainerUI : public RewardContainerUI {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::GameObject> _dimmer;
    korv::engine::Ref<korv::engine::CanvasGroup> _cardCanvasGroup;
    korv::engine::Ref<korv::engine::CanvasGroup> _textCanvasGroup;
    float _transparency = 0.4f;

    void MakeImageTransparent(bool isTransparent);
    void ToggleCardDimmer(bool isShown);
    bool IsTransparent() const { return _isTransparent; }

private:
    bool _isTransparent = false;
};

// An item cell of the piggybank's items: it only reports a missing item.
class PiggybankItemContainer : public korv::engine::Behaviour {
public:
    static void RegisterType();
    void UpdateData(const KorvaneServer::GameData::PiggybankItemData* item);
    void GetPiggybankImage(int32_t) {}
};

}  // namespace KorvaneCommon::UI

namespace korv::client {

class PiggybankDialog;

class PiggybankPanel : public korv::engine::Behaviour {
public:
    using Piggybank = KorvaneServer::GameData::Piggybank;
    static void RegisterType();
    PiggybankPanel();
    ~PiggybankPanel() override;

    korv::engine::Color _activePosterColor = korv::engine::Color::white();
    korv::engine::Ref<KorvaneCommon::UI::UITimer> _piggyLifeTimer;
    korv::engine::Ref<korv::engine::GameObject> _itemsPanel;
    korv::engine::Ref<korv::engine::Text> _rulesText;
    korv::engine::Ref<korv::engine::Text> _levelText;
    korv::engine::Ref<KorvaneCommon::UI::PiggybankProgressBar> _progressPanel;
    std::vector<korv::engine::Ref<BuyButttonUI>> _buyButtons;
    korv::engine::Ref<korv::engine::GameObject> _dialogProgressHighlight;
    korv::engine::Ref<KorvaneCommon::UI::PiggyRewardContainerUI> _rewardContainerPref;
    korv::engine::Ref<WebImageLoader> _imageLoader;
    korv::engine::Ref<korv::engine::Image> _piggyPoster;

    void Activate(const Piggybank& piggy, PiggybankDialog* piggyDialog);
    void UpdateFillingProgressBar();
    void SetupLifeTimer();
    void OnDisable() override;
    void OnClickBuyPiggybankButtonX(int32_t multiplier);
    void OnFillingResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    void OnBuyConfirmed(int32_t multiplier);
    void SubmitInnerBuy(const std::vector<int32_t>& price, int32_t multiplier);
    void OnInnerBuyResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response, int32_t multiplier);
    void DeactivatePiggybank(bool wasBought);
    void ChangeBoughtPiggybankToNextLvl() { DeactivatePiggybank(true); }
    void DeactivateDialogByLifeTimer() { DeactivatePiggybank(false); }

    // The piggybank shown, its view built again from the account's record of it; null when it left.
    const Piggybank* Piggy();
    // The cells made for the rewards, in order.
    std::vector<KorvaneCommon::UI::PiggyRewardContainerUI*> Cells() const;

private:
    void SetupPiggybankPanel();
    void ClearPiggybankPanel();
    void SetupPiggyRewards(int32_t rewardId);
    void SetupTextFields();
    void SetupButtons();
    void SetupPoster();
    void ToggleProgressHighlight(bool isFull);
    // The row of prices and rewards of the rank reached.
    size_t RankRow();

    std::optional<Piggybank> _piggybank;
    int32_t _piggyId = 0;
    korv::engine::Ref<PiggybankDialog> _piggyDialog;
    std::unique_ptr<korv::engine::Sprite> _posterSprite;
};

class PiggybankDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _header;
    korv::engine::Ref<PiggybankPanel> _piggyPanel;
    korv::engine::Ref<korv::engine::Button> _infoPanel;
    korv::engine::Ref<korv::engine::Button> _infoButton;
    korv::engine::Ref<korv::engine::Button> _closeButton;

    void Awake() override;
    void Activate(const KorvaneServer::GameData::Piggybank* accountPiggy);
    void UpdateFillingAndTimer();
    void OnClickCloseButton();
    void ToggleInfoPanelActivation();
    void Init(const KorvaneServer::GameData::Piggybank& piggy);
    int32_t PiggyId() const { return _piggyId; }

private:
    std::optional<KorvaneServer::GameData::Piggybank> _piggybank;
    int32_t _piggyId = 0;
};

}  // namespace korv::client
