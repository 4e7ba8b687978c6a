/*
 * Holds authored settings as plain fields with read accessors, and defines the small bundle that
 * carries a unit to its information panel. The fields are public because the registration code
 * names them through member pointers; panels read them through the accessors. BattleUiConfigs is
 * the entry point: it refers to the six other assets and hands each out as a const pointer, which
 * a panel controller receives in its constructor. UnitStatusInfoConfig also answers questions
 * about a status kind, using its own entries and the status table. The codecs at the end must be
 * visible wherever these types are used as asset fields.
 */
#pragma once
// The tunables of the battle screen's newer panels (the initiative bar with
// its buttons and unit information panel, the battle information panel and
// the team portrait panels): six configuration assets grouped by one, all
// authored as data and only read by code. The status look-up and the status
// border rule shared by the panels live here too.

#include <optional>
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/TemplateRef.h"
#include "engine/render/AssetFields.h"
#include "engine/maths/Color.h"
#include "hud/UnitInitiativeBarButtonView.h"
#include "hud/UnitInitiativeBarPanelView.h"
#include "rules/cards/StatusType.h"

namespace korv::engine {
// Forward declarations are enough here, since InfoPanelUnitData only stores and returns pointers
// to these types. Code that calls methods on them needs the full headers.
class RectTransform;
class Sprite;
}  // namespace korv::engine

namespace KorvaneServer {
class ServerUnit;
}

namespace KorvaneClient {

using StatusType = KorvaneServer::Statuses::StatusType;

// Settings of the initiative bar itself; the timings of its animations are kept apart in
// InitiativeBarAnimationConfig. Colours are returned by value, so a caller can alter its copy, for
// example the transparency, without touching the shared asset.
class InitiativeBarConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // These two templates are typed by their view class, so the accessors return the view directly
    // and callers need no component search on an object.
    korv::engine::TemplateRef<UnitInitiativeBarPanelView> _unitInitiativeBarPanelPref;
    korv::engine::TemplateRef<UnitInitiativeBarButtonView> _unitInitiativeBarButtonPref;
    int _roundsAmount = 0;
    korv::engine::Color _allyTeamColor, _enemyTeamColor;
    // The hold and click durations are independent numbers. Nothing in this class compares them,
    // so the authored values alone decide how the two gestures relate.
    float _holdButtonToShowUnitInfoDuration = 0;
    float _clickButtonToHighlightUnitMaxDuration = 0;
    float _inactivePortraitTransparency = 0;
    int _arrowsScrollAmountInButtons = 0;

    UnitInitiativeBarPanelView* UnitInitiativeBarPanelPref() const { return _unitInitiativeBarPanelPref.get(); }
    UnitInitiativeBarButtonView* UnitInitiativeBarButtonPref() const { return _unitInitiativeBarButtonPref.get(); }
    int RoundsAmount() const { return _roundsAmount; }
    korv::engine::Color AllyTeamColor() const { return _allyTeamColor; }
    korv::engine::Color EnemyTeamColor() const { return _enemyTeamColor; }
    float HoldButtonToShowUnitInfoDuration() const { return _holdButtonToShowUnitInfoDuration; }
    float ClickButtonToHighlightUnitMaxDuration() const { return _clickButtonToHighlightUnitMaxDuration; }
    float InactivePortraitTransparency() const { return _inactivePortraitTransparency; }
    int ArrowsScrollAmountInButtons() const { return _arrowsScrollAmountInButtons; }
};

// Numbers only, with no templates or colours. The zeros are the values of an instance that nothing
// has filled yet. Adding a setting takes three edits: the field, its accessor and a line in
// RegisterType, without which the authored value never reaches the field.
class InitiativeBarAnimationConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    float _scrollAnimationDuration = 0;
    float _deadPortraitSkullTransparency = 0;
    float _deadPortraitSkullAnimationDuration = 0;
    float _showHideUnitPanelAnimationDuration = 0;
    float _effortChangeShowHideAnimationDuration = 0;
    float _effortChangeHideAnimationDelay = 0;
    float _effortChangingAnimationDuration = 0;
    float _healthBarChangingAnimationDuration = 0;
    float _deletedUnitPanelHideAnimationDelay = 0;
    float _moveUnitPanelAnimationDuration = 0;
    float _unitHighlightingDuration = 0;
    float _highlightImageTransparent = 0;
    float _portraitHighlightOnClickDuration = 0;

    float ScrollAnimationDuration() const { return _scrollAnimationDuration; }
    float DeadPortraitSkullTransparency() const { return _deadPortraitSkullTransparency; }
    float DeadPortraitSkullAnimationDuration() const { return _deadPortraitSkullAnimationDuration; }
    float ShowHideUnitPanelAnimationDuration() const { return _showHideUnitPanelAnimationDuration; }
    float EffortChangeShowHideAnimationDuration() const { return _effortChangeShowHideAnimationDuration; }
    float EffortChangeHideAnimationDelay() const { return _effortChangeHideAnimationDelay; }
    float EffortChangingAnimationDuration() const { return _effortChangingAnimationDuration; }
    float HealthBarChangingAnimationDuration() const { return _healthBarChangingAnimationDuration; }
    float DeletedUnitPanelHideAnimationDelay() const { return _deletedUnitPanelHideAnimationDelay; }
    float MoveUnitPanelAnimationDuration() const { return _moveUnitPanelAnimationDuration; }
    float UnitHighlightingDuration() const { return _unitHighlightingDuration; }
    float HighlightImageTransparent() const { return _highlightImageTransparent; }
    float PortraitHighlightOnClickDuration() const { return _portraitHighlightOnClickDuration; }
};

// The panels' view templates that have no view class of their own yet are
// held as plain object templates.
class InitiativeBarInfoPanelConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // A count held as a float, so code that compares it with a container's size or uses it as a
    // loop bound should convert it deliberately.
    float _maxStatusesAmountForUnitPanel = 0;
    korv::engine::Color _allyHealthBarColor, _enemyHealthBarColor;
    // BattleInfoPanelConfig has a field of the same name. The panel inside the battle information
    // panel takes its template from there, through the PanelTemplate override, so changing this
    // one does not alter it.
    korv::engine::TemplateRef<korv::engine::GameObject> _infoPanelPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _infoPanelStatusPrefab;
    // The template of the battle information panel is kept in this class and not in
    // BattleInfoPanelConfig, which only holds the templates of the parts placed inside it. This is
    // one reason its controller is given both configurations.
    korv::engine::TemplateRef<korv::engine::GameObject> _battleInfoPanelPrefab;
    float _showHideUnitInfoPanelDuration = 0;
    float _showHideBattleInfoPanelDuration = 0;
    float _unitInfoHidingDelay = 0;

    float MaxStatusesAmountForUnitPanel() const { return _maxStatusesAmountForUnitPanel; }
    korv::engine::Color AllyHealthBarColor() const { return _allyHealthBarColor; }
    korv::engine::Color EnemyHealthBarColor() const { return _enemyHealthBarColor; }
    korv::engine::GameObject* InfoPanelPrefab() const { return _infoPanelPrefab.get(); }
    korv::engine::GameObject* InfoPanelStatusPrefab() const { return _infoPanelStatusPrefab.get(); }
    korv::engine::GameObject* BattleInfoPanelPrefab() const { return _battleInfoPanelPrefab.get(); }
    float ShowHideUnitInfoPanelDuration() const { return _showHideUnitInfoPanelDuration; }
    float ShowHideBattleInfoPanelDuration() const { return _showHideBattleInfoPanelDuration; }
    float UnitInfoHidingDelay() const { return _unitInfoHidingDelay; }
};

// Settings of the team portrait panels. Both templates are plain game objects, so code that needs
// a particular component has to look it up on the object. Despite their plural names, the two team
// colour fields hold a single colour each.
class TeamUnitBattlePanelsConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    korv::engine::TemplateRef<korv::engine::GameObject> _teamBattleUnitPortraitPanelPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _unitTeamPanelStatusItemPrefab;
    float _healthChangeAnimationDuration = 0;
    float _effortChangeAnimationDuration = 0;
    float _skullShowHideAnimationDuration = 0;
    float _statusShowHideAnimationDuration = 0;
    float _teamPanelsShowHideAnimationDuration = 0;
    float _unitHighlightingDuration = 0;
    korv::engine::Color _allyTeamColors, _enemyTeamColors;
    float _highlightImageTransparent = 0;
    float _portraitHighlightOnClickDuration = 0;

    korv::engine::GameObject* TeamBattleUnitPortraitPanelPrefab() const { return _teamBattleUnitPortraitPanelPrefab.get(); }
    korv::engine::GameObject* UnitTeamPanelStatusItemPrefab() const { return _unitTeamPanelStatusItemPrefab.get(); }
    float HealthChangeAnimationDuration() const { return _healthChangeAnimationDuration; }
    float EffortChangeAnimationDuration() const { return _effortChangeAnimationDuration; }
    float SkullShowHideAnimationDuration() const { return _skullShowHideAnimationDuration; }
    float StatusShowHideAnimationDuration() const { return _statusShowHideAnimationDuration; }
    float TeamPanelsShowHideAnimationDuration() const { return _teamPanelsShowHideAnimationDuration; }
    float UnitHighlightingDuration() const { return _unitHighlightingDuration; }
    korv::engine::Color AllyTeamColors() const { return _allyTeamColors; }
    korv::engine::Color EnemyTeamColors() const { return _enemyTeamColors; }
    float HighlightImageTransparent() const { return _highlightImageTransparent; }
    float PortraitHighlightOnClickDuration() const { return _portraitHighlightOnClickDuration; }
};

// Templates for the repeated parts of the battle information panel: one for a unit's panel and one
// for an objective row. BattleInfoUnitInfoPanelController returns the first from PanelTemplate, or
// null when it was built without this configuration.
class BattleInfoPanelConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    korv::engine::TemplateRef<korv::engine::GameObject> _infoPanelPrefab;
    korv::engine::TemplateRef<korv::engine::GameObject> _missionObjectivePrefab;

    korv::engine::GameObject* InfoPanelPrefab() const { return _infoPanelPrefab.get(); }
    korv::engine::GameObject* MissionObjectivePrefab() const { return _missionObjectivePrefab.get(); }
};

// One status kind's look.
struct StatusData {
    // An entry whose data has no "_statusType" keeps None, so it loads without an error but is
    // found only by a search for None.
    StatusType _statusType = StatusType::None;
    // The icon's sprite resource path; empty for none.
    std::string _statusIcon;
    // A heading's key; no panel reads it.
    std::string _statusHeaderKey;
    // The key of the description's format text.
    std::string _statusDescriptionKey;

    // The Get prefix keeps the method apart from the type. A member called StatusType would change
    // what that name means inside the struct, which the field above already uses as a type.
    StatusType GetStatusType() const { return _statusType; }
    const std::string& StatusIcon() const { return _statusIcon; }
    const std::string& StatusHeaderKey() const { return _statusHeaderKey; }
    const std::string& StatusDescriptionKey() const { return _statusDescriptionKey; }
};

// The looks of the status kinds. The border colour is not stored per entry: the two colours here
// serve all kinds, and StatusBorderColor picks between them.
class UnitStatusInfoConfig : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    korv::engine::Color _negativeStatusBorderColor, _positiveStatusBorderColor;
    // The order matters when a kind is listed twice. With entries for kinds A, B and A again, a
    // search for A stops at index 0 and the icon and texts at index 2 have no effect.
    std::vector<StatusData> _statusDatas;

    korv::engine::Color NegativeStatusBorderColor() const { return _negativeStatusBorderColor; }
    korv::engine::Color PositiveStatusBorderColor() const { return _positiveStatusBorderColor; }
    const std::vector<StatusData>& StatusDatas() const { return _statusDatas; }

    // The first entry of the kind; later duplicates are never seen. Null without one.
    const StatusData* FindStatusData(StatusType type) const;
    // The border of the kind's icon: the positive or negative colour by the
    // kind's sign in the status table; none (hidden) for a kind without an
    // entry or without either sign.
    std::optional<korv::engine::Color> StatusBorderColor(StatusType type) const;
};

// The six configurations, in this order.
class BattleUiConfigs : public korv::engine::ConfigAsset {
public:
    static void RegisterType();

    // Each field is written in the asset as a resource path, not as nested data, so the six assets
    // can be edited separately. The codecs for these Ref types are in the source file, which is
    // therefore the place that can register this class.
    korv::engine::Ref<InitiativeBarConfig> _initiativeBarConfig;
    korv::engine::Ref<InitiativeBarAnimationConfig> _initiativeBarAnimationConfig;
    korv::engine::Ref<InitiativeBarInfoPanelConfig> _initiativeBarInfoPanelConfig;
    korv::engine::Ref<TeamUnitBattlePanelsConfig> _teamUnitBattlePanelsConfig;
    korv::engine::Ref<BattleInfoPanelConfig> _battleInfoPanelConfig;
    korv::engine::Ref<UnitStatusInfoConfig> _unitStatusInfoConfig;

    // The Get prefix is needed here too, because the plain names are already used as types in the
    // fields above. The pointers are borrowed: a panel that stores one relies on the configuration
    // staying alive.
    const InitiativeBarConfig* GetInitiativeBarConfig() const { return _initiativeBarConfig.get(); }
    const InitiativeBarAnimationConfig* GetInitiativeBarAnimationConfig() const { return _initiativeBarAnimationConfig.get(); }
    const InitiativeBarInfoPanelConfig* GetInitiativeBarInfoPanelConfig() const { return _initiativeBarInfoPanelConfig.get(); }
    const TeamUnitBattlePanelsConfig* GetTeamUnitBattlePanelsConfig() const { return _teamUnitBattlePanelsConfig.get(); }
    const BattleInfoPanelConfig* GetBattleInfoPanelConfig() const { return _battleInfoPanelConfig.get(); }
    const UnitStatusInfoConfig* GetUnitStatusInfoConfig() const { return _unitStatusInfoConfig.get(); }
};

// What a unit information panel is handed: the unit, its portrait and the
// rectangle the panel may be placed next to (the last two may be absent).
class InfoPanelUnitData {
public:
    // Stores the three pointers without checking or owning them, so the unit, the portrait and the
    // anchor must outlive each use of the bundle. The battle information panel keeps its portraits
    // in a list of its own for this reason. A null anchor is accepted by
    // BattleInfoUnitInfoPanelController, which then leaves the panel where it is.
    InfoPanelUnitData(KorvaneServer::ServerUnit* serverUnit, korv::engine::Sprite* unitPortrait,
                      korv::engine::RectTransform* unitInfoPanelAnchor)
        : _serverUnit(serverUnit), _unitPortrait(unitPortrait), _unitInfoPanelAnchor(unitInfoPanelAnchor) {}
    KorvaneServer::ServerUnit* ServerUnit() const { return _serverUnit; }
    korv::engine::Sprite* UnitPortrait() const { return _unitPortrait; }
    korv::engine::RectTransform* UnitInfoPanelAnchor() const { return _unitInfoPanelAnchor; }

private:
    KorvaneServer::ServerUnit* _serverUnit;
    korv::engine::Sprite* _unitPortrait;
    korv::engine::RectTransform* _unitInfoPanelAnchor;
};

// Registers the seven configuration asset types (idempotent).
void RegisterBattleUiConfigTypes();

}  // namespace KorvaneClient

namespace korv::engine {

// Named by its resource path ("Configs/BattleUiConfigs").
template <>
struct FieldCodec<Ref<KorvaneClient::BattleUiConfigs>> : ResourceRefCodec<KorvaneClient::BattleUiConfigs> {};

// Lets a status entry be stored inline in an asset's list. It must be declared before code that
// needs a codec for StatusData or for a list of it, or the general template would be chosen
// instead.
template <>
struct FieldCodec<KorvaneClient::StatusData> {
    static nlohmann::json Dump(const KorvaneClient::StatusData& v);
    // Throws FieldError for an unknown key or a member that cannot be read; v is assigned only
    // after the whole entry has loaded.
    static void Load(KorvaneClient::StatusData& v, const nlohmann::json& j, const FieldContext& c);
    // Plain assignment is a full copy, because an entry holds only an enum and strings, so the
    // context is not needed. A member that refers to another object would call for a second look
    // here.
    static void Copy(const KorvaneClient::StatusData& from, KorvaneClient::StatusData& to, const FieldContext&) { to = from; }
};

}  // namespace korv::engine
