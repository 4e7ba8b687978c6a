#pragma once
// The chapters map's dialog of one chapter: a button per campaign mission of
// the chapter; pressing one highlights it and shows that mission's
// description inside the dialog. Closing destroys the mission buttons.

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"
#include "lobby/MissionDescriptionPanel.h"
#include "ui/GameButtonUI.h"

namespace KorvaneCommon::UI {

class ChapterMissionsDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    // Raised after the dialog closed.
    korv::Event<> ChapterMissionsDialogCloseEvent;

    korv::engine::TemplateRef<GameButtonUI> _missionButtonPref;
    korv::engine::Ref<korv::engine::Transform> _missionButtonsContent;
    korv::engine::Ref<GameButtonUI> _closeDialogButton;
    korv::engine::Ref<MissionDescriptionPanel> missionDescriptionPanel;

    void Awake() override;
    void Init(const std::vector<int32_t>& chapterMissionIds);
    void ShowMissionDescriptionDialog(int32_t missionId);
    void OnMissionDescriptionDialogClose();
    void CloseDialog();

    const std::vector<korv::engine::Ref<GameButtonUI>>& MissionButtons() const { return _missionButtons; }

private:
    void DestroyMissionButtons();
    bool IsDescriptionShown() const;
    void StopListeningToThePanel();

    std::vector<korv::engine::Ref<GameButtonUI>> _missionButtons;
    korv::ListenerId _panelCloseListener;
};

}  // namespace KorvaneCommon::UI
