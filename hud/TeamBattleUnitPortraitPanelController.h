#pragma once
// One team portrait panel: a main hero's or mate's portrait with its team
// mark, class icon, level, counting effort and health, a skull while dead and a
// row of status items (defence first, then the visible statuses with their
// remaining turns) that fade in and out. It follows its unit's events; a tap
// on the portrait blinks it and shows a living unit on the battlefield.

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Object.h"
#include "engine/render/Texture.h"
#include "hud/BattleUiConfigs.h"
#include "hud/TeamUnitBattlePanelsView.h"
#include "rules/units/ServerUnit.h"

namespace KorvaneClient {

class TeamBattleUnitPortraitPanelController : public KorvaneServer::ServerUnit::IUnitEventsListener {
public:
    using ServerUnit = KorvaneServer::ServerUnit;
    using CardData = KorvaneServer::GameData::CardData;
    using Status = KorvaneServer::Statuses::Status;

    static constexpr int DEFENSE_STATUS_SUBLING_INDEX = 0;

    TeamBattleUnitPortraitPanelController(const TeamUnitBattlePanelsConfig* teamUnitBattlePanelsConfig,
                                          const UnitStatusInfoConfig* unitStatusInfoConfig);
    ~TeamBattleUnitPortraitPanelController() override;
    TeamBattleUnitPortraitPanelController(const TeamBattleUnitPortraitPanelController&) = delete;
    TeamBattleUnitPortraitPanelController& operator=(const TeamBattleUnitPortraitPanelController&) = delete;

    void Init(ServerUnit* serverUnit, korv::engine::Transform* unitPortraitPanelParent);

    void OnDamageReceived(int32_t damage, ServerUnit* user, const CardData* card, int32_t missDamagePercent) override;
    void OnHealReceived(int32_t damage, ServerUnit* user, const CardData* card) override;
    void OnDeath() override;
    void OnActionPointsChanged(int32_t value) override;
    void OnHandChanged(int32_t value) override;
    void OnEffortChanged(int32_t value, bool isEveryonesChange, int64_t turnIndex) override;
    void AccessoryAdded(int32_t accesoryIndex) override;
    void OnRageChanged(float ragePercent) override;
    void OnDefenceChange(int32_t defencePonits) override;
    void OnRevived() override;
    void OnSetStats(int32_t deltaEffort) override;
    void OnEquipmentDestroyed() override;
    void OnStatusAdd(Status* status) override;
    void OnStatusRemove(Status* status) override;
    void OnTurnPreparation(bool isLoadedGameTurnPreparation) override;
    void OnTurnEnd() override;

    TeamBattleUnitPortraitPanelView* UnitPanelView() const { return _unitPanelView.get(); }
    ServerUnit* GetServerUnit() const { return _serverUnit; }
    // The item of a shown status, by the status's id; null without one.
    UnitTeamPanelStatusItemView* StatusItem(int32_t statusId) const;
    size_t StatusItemsCount() const { return _statusItems.size(); }
    UnitTeamPanelStatusItemView* DefenseStatusItem() const { return _defenseStatusItem.get(); }
    korv::engine::Transform* StatusesContainer() const { return _statusesContainer.get(); }
    // The portrait's tap.
    void HighlightUnit();

private:
    struct ShownStatus {
        korv::engine::Ref<UnitTeamPanelStatusItemView> item;
        Status* status = nullptr;
        KorvaneServer::Statuses::StatusType type{};
        uint64_t durationSubscription = 0;
    };

    void HealthToNewValues();
    void SetupStatusItems(bool animated);
    void UpdateDefence(bool animated);
    void AddStatusItem(Status* status, bool animated);
    void RemoveStatusItem(Status* status, bool animated);
    void RebuildStatusItems();
    // The item's value, duration and its texts for the status.
    static void ShowStatus(UnitTeamPanelStatusItemView& item, const Status& status);
    void OnStatusDurationChanged(Status* status, int32_t duration);
    UnitTeamPanelStatusItemView* MakeItem(KorvaneServer::Statuses::StatusType type);
    void FadeIn(UnitTeamPanelStatusItemView& item, bool animated) const;
    void FadeOutAndDestroy(UnitTeamPanelStatusItemView* item, bool animated) const;

    korv::engine::Ref<TeamBattleUnitPortraitPanelView> _unitPanelView;
    ServerUnit* _serverUnit = nullptr;
    const TeamUnitBattlePanelsConfig* _teamUnitBattlePanelsConfig;
    const UnitStatusInfoConfig* _unitStatusInfoConfig;
    // Keyed by status id, so a removed status may be freed while its item fades.
    std::map<int32_t, ShownStatus> _statusItems;
    korv::engine::Ref<UnitTeamPanelStatusItemView> _defenseStatusItem;
    korv::engine::Ref<korv::engine::Transform> _statusesContainer;
    std::unique_ptr<korv::engine::Sprite> _portrait;
    // Duration handlers check it: statuses may outlive the panel.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace KorvaneClient
