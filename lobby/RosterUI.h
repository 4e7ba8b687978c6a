#pragma once
// The mates roster of the set-up screens: one cell per mate (portrait, level,
// name, lock), a fixed number of slots the player fills by clicking cells,
// the 3D model of each slotted mate on its slot's stage, the unlock offer of
// a locked mate, the chosen mates remembered per slot in the preferences, and
// a forced mate shown instead of the free choice, or no mates at all.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/TemplateRef.h"
#include "lobby/RosterMateHelperUI.h"
#include "lobby/RosterSelectMateCell.h"
#include "lobby/SelectMateData.h"

namespace korv::engine {
class Transform;
}  // namespace korv::engine
namespace korv::client {
class SquadUpgradeScreenUI;
}

namespace KorvaneCommon::UI {

class RosterUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    // No mates allowed.
    static constexpr int32_t MATE_FORBIDDEN = -1;
    // Free choice.
    static constexpr int32_t NO_FORCED_MATE = 0;

    // Editor-set.
    int32_t _maxMates = 2;
    // Single-slot mode: a click replaces the mate of slot 0.
    bool _changeWithoutDeselection = false;
    std::vector<korv::engine::Ref<RosterMateHelperUI>> _mateHelpers;
    korv::engine::Ref<RosterMateHelperUI> _forcedHelper;
    korv::engine::Ref<korv::engine::GameObject> _uiObject;
    korv::engine::TemplateRef<RosterSelectMateCell> _cellPrefab;
    korv::engine::Ref<korv::engine::Transform> _cellContainer;
    korv::engine::Ref<RosterSelectMateCell> _forcedIcon;
    std::vector<korv::engine::Ref<korv::engine::GameObject>> _objectToDisableWhenForced;

    // Per slot the PlayerUnits value of the slotted mate (mate index + 1); 0 for an empty slot.
    const std::vector<int32_t>& SelectedMateIds() const { return _selectedMateIds; }
    int32_t MaxMates() const { return _maxMates; }
    const std::vector<korv::engine::Ref<RosterSelectMateCell>>& Cells() const { return _cells; }
    const std::string& PlayerPrefsMatesKey() const { return _playerPrefsMatesKey; }
    int32_t ForcedMate() const { return _forcedMate; }
    korv::engine::GameObject* ForcedMateModel() const { return _forcedMateModel.get(); }
    korv::engine::Animator* AnimatorToStop() const { return _animatorToStop.get(); }

    // Builds the cells, once, from the set-up screen's preparation.
    void Prepare();
    // Empties every slot (values and markers); the stages keep what they show until hidden.
    void OnActivated();
    void RefreshLevels();
    // Clicks the cell of mate index 0 to 13 (a non-empty key becomes the roster's key first); any other
    // index does nothing.
    void SelectMate(int32_t mateIndex, const std::string& playerPrefsMatesKey);
    void SetForcedMate(int32_t forcedMateId);
    void SetHelpersVisible(bool visible);
    void OnUnlockClick(const SelectMateData& data);
    void OnCellClick(RosterSelectMateCell* cell);
    // Clears the cell's slot marker only.
    void DeselectMate(RosterSelectMateCell* cell);
    // A mate lock's unlock began: the stages showing the unit light up, its cells lose the disabled marker.
    void CurrentArmorUnlocked(int32_t mateId);
    void SetSquadUpgradeListener(korv::client::SquadUpgradeScreenUI* screen);

    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSelectMateCell* MakeCell(int32_t mateIndex);
    void ClickFreeChoice(RosterSelectMateCell& cell);
    void ClickSingleSlot(RosterSelectMateCell& cell);
    // The first slot preference (key + 1 .. key + _maxMates) holding value, or 0.
    int32_t FindPreferenceSlot(int32_t value) const;
    std::string PreferenceKey(int32_t slot) const { return _playerPrefsMatesKey + std::to_string(slot); }
    RosterMateHelperUI* Stage(size_t slot) const;
    void HideForcedModel();
    void RefreshSquadUpgradeListener();

    std::vector<int32_t> _selectedMateIds;
    std::vector<korv::engine::Ref<RosterSelectMateCell>> _cells;
    std::vector<SelectMateData> _mateDataList;
    std::string _playerPrefsMatesKey;
    int32_t _forcedMate = NO_FORCED_MATE;
    korv::engine::Ref<korv::engine::GameObject> _forcedMateModel;
    korv::engine::Ref<korv::client::SquadUpgradeScreenUI> _squadUpgradeScreenListener;
    korv::engine::Ref<korv::engine::Animator> _animatorToStop;
    int32_t _currentMateToSelect = 0;
};

}  // namespace KorvaneCommon::UI
