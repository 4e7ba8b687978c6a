#pragma once
// The lootbox screen: the boxes of one lootbox category in a snapping row of
// cells, each opened (a held box) or bought (with a confirmation) through the
// game server, whose rolled reward the opening panel then shows; and the info
// panel that explains a box's guaranteed, possible and jackpot rewards.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "lobby/SwitchableScreen.h"
#include "progression/RewardPreviewPanels.h"
#include "shop/LootboxData.h"
#include "shop/LootboxScrollView.h"

namespace korv::engine {
class GameObject;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class LootboxesData;
}

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class LootboxCellUI;
class OpenLootboxPanel;

class LootboxInfoPanel : public korv::engine::Behaviour {
public:
    enum class HelpButtonType { GUARANTEED = 0, POSSIBLE = 1, JACKPOT = 2 };
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> _headerText;
    korv::engine::Ref<korv::engine::Text> _infoText;
    korv::engine::Ref<SmallRewardsPanel> _guaranteedRewardPanel;
    korv::engine::Ref<SmallRewardsPanel> _possibleRewardPanel;
    korv::engine::Ref<SmallRewardsPanel> _jackpotRewardPanel;
    korv::engine::Ref<korv::engine::Text> _guaranteedLabel;
    korv::engine::Ref<korv::engine::Text> _possibleLabel;
    korv::engine::Ref<korv::engine::Text> _jackpotLabel;
    korv::engine::Ref<korv::engine::GameObject> _helperPanel;
    korv::engine::Ref<korv::engine::Text> _helperText;
    korv::engine::Ref<korv::engine::RectTransform> _scrollContent;
    korv::engine::Ref<korv::engine::ScrollRect> _scrollView;

    // The help texts of the shown box, by HelpButtonType; empty for none.
    const std::string& HelpText(HelpButtonType type) const { return _helpTexts[static_cast<size_t>(type)]; }
    const KorvaneServer::GameData::LootboxesData* ShownLootbox() const { return _lootbox; }

    void Show(int32_t lootboxId);
    void OnHelpButtonClick(int index);
    // Closes the panel (its close button).
    void Hide();

private:
    std::string _helpTexts[3];
    const KorvaneServer::GameData::LootboxesData* _lootbox = nullptr;
};

class LootboxScreen : public SwitchableScreen {
public:
    static void RegisterType();
    SwitchableScreenTypes ScreenType() const override { return SwitchableScreenTypes::BOOSTERS; }

    korv::engine::Ref<LootboxScrollView> _scrollView;
    korv::engine::Ref<OpenLootboxPanel> _openLootboxPanel;
    korv::engine::Ref<LootboxInfoPanel> _infoPanel;
    korv::engine::Ref<korv::engine::GameObject> _backButton;

    bool IsFromShop = false;
    void SetCategory(int32_t categoryId) { _categoryId = categoryId; }
    int32_t CategoryId() const { return _categoryId; }
    bool NeedToToggleSpecialMessage() const { return _needToToggleSpecialMessage; }
    LootboxScrollView* ScrollView() const { return _scrollView.get(); }

    void Prepare() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnBackClick() override;
    void LoadLootboxes();
    void Clear();
    void OnInfoClick(LootboxCellUI* cell);
    void OnOpenClick(LootboxCellUI* cell);
    void OnBuyConfirmed(const LootboxData& data);
    void SubmitInnerBuy(const LootboxData& data, const std::vector<int32_t>& price, bool isForFree);

private:
    void OnInnerBuyAnswer(const LootboxData& data, bool isForFree,
                          std::shared_ptr<KorvaneServer::Operations::AbstractResponse> response);
    void ShowSpecialMessage();
    void HideSpecialMessage();

    int32_t _categoryId = 0;
    bool _needToToggleSpecialMessage = false;
    // The special message of the category shown in the frame, to show again on return.
    struct ShownMessage {
        int32_t Id = 0;
        std::string TextKey, HeaderKey;
        int64_t EndTime = 0;
    };
    std::optional<ShownMessage> _specialMessage;
};

}  // namespace KorvaneCommon::UI
