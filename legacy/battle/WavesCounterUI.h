#pragma once
// The older arena waves counter: in an arena mission it shows its popup once
// for every new wave the mission's "ArenaWave" parameter reports (from 1).
// The popup's "Text" label is looked up but left as the scene wrote it.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

namespace korv::engine {
class Transform;
class UILabel;
}  // namespace korv::engine
namespace KorvaneServer::QuestEvents {
class QuestEventManager;
}

class PopupFxUI;

class WavesCounterUI : public korv::engine::Behaviour {
public:
    using QuestEventManager = KorvaneServer::QuestEvents::QuestEventManager;
    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> popupsRoot;
    korv::engine::TemplateRef<PopupFxUI> popupFx;

    void Awake() override;
    // Shown (true) for an arena; hidden (false) otherwise.
    bool Init(const QuestEventManager* questEventManager);
    void QuestChanged();
    PopupFxUI* Popup() const { return _popup.get(); }
    int32_t CurrentWave() const { return _currentWave; }

private:
    const QuestEventManager* _questEventManager = nullptr;
    korv::engine::Ref<PopupFxUI> _popup;
    korv::engine::Ref<korv::engine::UILabel> _waveLabel;
    int32_t _currentWave = -1;
};
