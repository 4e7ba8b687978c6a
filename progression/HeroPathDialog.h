#pragma once
// The hero path screen: the personal tournament's map built from the design
// tables and the account's state, its picture, balances, rules text and
// countdown (to the end, then to the end of the period the ended map stays
// on show), and the opening of a slot through the server. It opens only when
// its last build finished.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/HeroPathRows.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace korv::engine

namespace KorvaneServer::GameData {
class PersonalTournamentState;
}
namespace KorvaneServer::Operations {
class AbstractResponse;
}
namespace KorvaneClient::UI {
class HeroPathTopologyGenerator;
}
namespace KorvaneCommon::UI {
class HeroPathBuyPointsDialog;
class HeroPathLobbyButton;
class HeroPathRulesDialog;
class HeroPathSlotOpenDialog;
class HeroPathTopology;
class UITimer;
}  // namespace KorvaneCommon::UI
class WebImageLoader;

namespace korv::client {

class HeroPathDialog : public SceneSingleton<HeroPathDialog> {
public:
    static constexpr const char* SINGLETON_NAME = "KorvaneCommon.HeroPathDialog";
    static void RegisterType();
    HeroPathDialog();
    ~HeroPathDialog() override;

    // Builds the whole map; a missing tournament, design row or slots leave the screen unready.
    void Setup();
    // Opens the screen when the last build finished.
    void Show();
    void Initialize(const KorvaneServer::GameData::PersonalTournamentState* state);
    void RefreshPointsAndKeys();
    void OpenSlotDialog(const KorvaneCommon::SlotData& slot);
    void OpenSlot(int32_t slotId);
    void OnSlotOpened(const std::shared_ptr<KorvaneServer::Operations::AbstractResponse>& response);
    // The rules of the personal tournament, laid out twice unseen before they show.
    void OnRulesClick();
    korv::engine::Routine RefreshRulesCanvas();
    void OnBuyPointsClick();
    // The close button: the screen goes.
    void Hide();
    bool IsTournamentReady() const { return _isTournamentReady; }

    // Set in the scene.
    korv::engine::Ref<KorvaneClient::UI::HeroPathTopologyGenerator> _topologyGenerator;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathTopology> _topology;
    korv::engine::Ref<WebImageLoader> _webImageLoader;
    korv::engine::Ref<korv::engine::Image> _personalTournamentIcon;
    korv::engine::Ref<korv::engine::GameObject> _loadImageDecor;
    korv::engine::Ref<korv::engine::ScrollRect> _topologyScroll;
    korv::engine::Ref<korv::engine::Text> _pointsLabel;
    korv::engine::Ref<korv::engine::Text> _keysLabel;
    korv::engine::Ref<korv::engine::Text> _rulesLabel;
    korv::engine::Ref<KorvaneCommon::UI::UITimer> _timer;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathLobbyButton> _lobbyButton;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathRulesDialog> _rulesDialog;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathBuyPointsDialog> _heroPathBuyPointsDialog;
    korv::engine::Ref<KorvaneCommon::UI::HeroPathSlotOpenDialog> _heroPathSlotOpenDialog;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToHideWhenEventEnds;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectsToShowWhenEventEnds;

private:
    void LoadIcon(const std::string& imageKey);
    void StartCountdown(const KorvaneServer::GameData::PersonalTournamentState& state);

    bool _isTournamentReady = false;
    std::unique_ptr<korv::engine::Sprite> _iconSprite;
};

}  // namespace korv::client
