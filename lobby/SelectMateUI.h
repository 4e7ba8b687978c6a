#pragma once
// The mate picker: every mate (after a "no mate" entry) in a snapping list,
// the 3D model of the mate at the centre, its rest timer with the offer to
// end the rest for cash, and the unlock offer of a locked mate. A caller
// opens it for a slot of its own; a forced mate replaces the list by that
// unit's portrait and model, a forbidden mate hides the picker.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "engine/maths/Color.h"
#include "lobby/ArmorLockUI.h"
#include "lobby/SelectMateCells.h"
#include "lobby/SelectMateData.h"
#include "ui/CooldownUI.h"
#include "ui/GameButtonUI.h"

namespace korv::engine {
class Light;
class RectTransform;
class Transform;
}  // namespace korv::engine
namespace korv::client {
class SquadUpgradeScreenUI;
}

namespace KorvaneCommon::UI {

class SelectMateUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // No mates allowed.
    static constexpr int32_t MATE_FORBIDDEN = -1;
    // Free choice.
    static constexpr int32_t NO_FORCED_MATE = 0;

    // The set-up screen served: told of each entry made current (its hook does nothing).
    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void MateSelected(int32_t slotIndex, int32_t mateIndex) = 0;
    };

    // Editor-set.
    korv::engine::Ref<SelectMateScrollView> _mateScrollView;
    korv::engine::TemplateRef<SelectMateCellContainer> _cellPrefab;
    korv::engine::TemplateRef<ArmorLockUI> _mateLockPrefab;
    korv::engine::Ref<korv::engine::Transform> _mateLockContainer;
    korv::engine::Ref<CooldownUI> _cooldownUI;
    korv::engine::Ref<korv::engine::GameObject> _unlockContainer;
    korv::engine::Ref<korv::engine::GameObject> _modelInterface;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _scrollHints;
    korv::engine::Ref<korv::engine::GameObject> _characterCamera;
    korv::engine::Ref<korv::engine::Light> _modelLight;
    korv::engine::Color _normalLightColor = korv::engine::Color::white();
    korv::engine::Color _lockedLightColor = korv::engine::Color::white();
    bool _hasNoneVariant = true;
    korv::engine::Ref<SelectMateCellContainer> _forcedIcon;
    // The buttons that end the current mate's rest and offer its unlock.
    korv::engine::Ref<GameButtonUI> _finishButton;
    korv::engine::Ref<GameButtonUI> _unlockButton;

    // The current entry; none before the picker is opened without a "no mate" entry.
    const std::optional<SelectMateData>& CurrentMateData() const { return _currentMateData; }
    int32_t CurrentMateIndex() const { return _currentMateIndex; }
    const std::vector<SelectMateData>& MatesDataList() const { return _matesDataList; }
    ArmorLockUI* CurrentArmorLock() const { return _currentArmorLock.get(); }
    int32_t ForcedMate() const { return _forcedMate; }
    korv::engine::GameObject* ForcedMateModel() const { return _forcedMateModel.get(); }
    int32_t SlotIndex() const { return _slotIndex; }

    // ---- opening ----
    // The listener is a scene component implementing IListener, or null.
    void Prepare(IListener* listener, int32_t slotIndex);
    void Prepare2(korv::client::SquadUpgradeScreenUI* screen, int32_t slotIndex);

    // ---- selection ----
    void SelectMate(int32_t mateIndex);
    void SelectMate(const SelectMateData& data, int32_t cellIndex);
    void OnCellClick(korv::engine::RectTransform* cell);
    void OnCellSelected(korv::engine::RectTransform* item);

    // ---- display ----
    void RefreshLevels();
    void SetVisible(bool visible);
    void SetNeedShowRestTimer(bool needShow);
    void SetForsedMate(int32_t forcedMateId);
    void SetMateSelectable(int32_t mateIndex, bool selectable);
    void SetMateButtonEnabled(int32_t mateIndex, bool enabled);
    void SetAllMatesButtonEnabled(bool enabled);

    // ---- buttons ----
    void OnFinishClick();
    void OnUnlockClick();
    // The start callback of every mate lock.
    void CurrentArmorUnlocked();

    void Awake() override;
    void Update() override;

private:
    SelectMateCellContainer* MakeCell(const SelectMateData& data);
    SelectMateCellContainer* FirstCellOf(int32_t mateIndex) const;
    bool IsCurrent(const SelectMateData& data) const;
    void SetSelectedMate(const std::optional<SelectMateData>& data);
    void ShowCurrentLock(const std::optional<SelectMateData>& data);
    korv::engine::GameObject* MateModel(const SelectMateData& data);
    int32_t CameraLayer() const;
    void ContinueFinishRest(int32_t mateIndex, const std::vector<int32_t>& price);

    korv::engine::Ref<korv::engine::Behaviour> _listener;
    korv::engine::Ref<korv::client::SquadUpgradeScreenUI> _listener2;
    int32_t _slotIndex = 0;
    int32_t _currentMateIndex = -1;
    std::optional<SelectMateData> _currentMateData;
    korv::engine::Ref<ArmorLockUI> _currentArmorLock;
    std::vector<SelectMateData> _matesDataList;
    int32_t _forcedMate = NO_FORCED_MATE;
    korv::engine::Ref<korv::engine::GameObject> _forcedMateModel;
    bool _prepared = false;
};

}  // namespace KorvaneCommon::UI
