#pragma once
// The PvP screens' services as progression provides them: the shield badge
// on its object's PvpRatingAvatar, the current rating dialog (its
// controller's readiness and showing), the older rating table on its
// object's PvpRatingDialogUI and the rules panel on its object's
// RulesPanelView. An object without the component is left as it is.

#include "shell/PvpServices.h"

class ProgressionPvpServices : public IPvpServices {
public:
    void SetupRatingAvatar(korv::engine::GameObject& avatar, const KorvaneServer::GameData::AccountData& account) override;
    void SetupRatingAvatar(korv::engine::GameObject& avatar, const OpponentData& opponent) override;
    void SetupRatingAvatar(korv::engine::GameObject& avatar, int32_t rating, int32_t league, int32_t rank,
                           const std::string& accountName) override;
    void SetRatingAvatarGems(korv::engine::GameObject& avatar, bool shown) override;
    void SetRatingAvatarNameVisible(korv::engine::GameObject& avatar, bool visible) override;
    bool IsRatingDialogInited(IPvpRatingDialogController& controller) override;
    void ShowRatingDialog(IPvpRatingDialogController& controller) override;
    void ShowOlderRatingTable(korv::engine::GameObject& dialog, const LeagueIcons& icons) override;
    void InitRulesPanel(korv::engine::GameObject& panel, IPvpRatingDialogController* controller,
                        const KorvaneServer::GameData::AccountData* account) override;
    void ShowRules(korv::engine::GameObject& panel) override;
    void HideRules(korv::engine::GameObject& panel, bool animated) override;
    void DisposeRulesPanel(korv::engine::GameObject& panel) override;
};
