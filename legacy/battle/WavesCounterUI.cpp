/*
 * Shows a popup when an arena mission moves on to another wave. Awake creates the popup hidden,
 * Init keeps the mission's manager and hides the counter outside an arena, and QuestChanged
 * compares the manager's wave with the last one seen.
 */
#include "legacy/battle/WavesCounterUI.h"

#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/widgets/PopupFxUI.h"
#include "rules/mission/QuestEventManager.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void WavesCounterUI::RegisterType() {
    engine::ComponentTypes::Register<WavesCounterUI>("OldToolkit.WavesCounterUI")
        .Field("popupsRoot", &WavesCounterUI::popupsRoot)
        .Field("popupFx", &WavesCounterUI::popupFx);
}

void WavesCounterUI::Awake() {
    if (!popupFx) {
        Log::Error("Missing fields!");
        return;
    }
    _popup = UtilitesScene::InstatiateAndParent(popupFx.get(), popupsRoot.get(), false);
    engine::Transform* text = _popup->transform()->Find("Text");
    // Without a "Text" child that carries a label, QuestChanged still follows the waves but shows
    // no popup.
    _waveLabel = text ? text->gameObject()->GetComponent<engine::UILabel>() : nullptr;
}

bool WavesCounterUI::Init(const QuestEventManager* questEventManager) {
    _questEventManager = questEventManager;
    if (!questEventManager || !questEventManager->IsArena()) {
        gameObject()->SetActive(false);
        return false;
    }
    UIUtils::SetActive(gameObject(), true);
    return true;
}

void WavesCounterUI::QuestChanged() {
    if (!_questEventManager) return;
    const int32_t wave = _questEventManager->GetGlobalParameterValueByName("ArenaWave");
    // _currentWave starts at -1, so wave 1 already counts as new. Reports of 0, 1, 1, 2 show the
    // popup twice, for 1 and for 2.
    if (wave < 1 || wave == _currentWave) return;
    _currentWave = wave;
    if (_waveLabel && _popup) _popup->gameObject()->SetActive(true);
}
