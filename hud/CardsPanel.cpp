/*
 * Keeps the hand's slots in one list whose order is the hand order. AddCard grows that list, while
 * RemoveCardAt keeps its length and moves the retired slot to the back. ToggleHint decides on the
 * move hint from the current unit, and LockUI works through a canvas group found on first use.
 */
#include "hud/CardsPanel.h"

#include "core/Exceptions.h"
#include "core/Log.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "hud/CardUI.h"
#include "hud/GameUIWidgetHost.h"
#include "hud/IngameHints.h"
#include "hud/SmallCardContainer.h"
#include "shell/UtilitesScene.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void CardsPanel::RegisterType() {
    engine::ComponentTypes::Register<CardsPanel>("CardsPanel")
        .Field("_cardsContainer", &CardsPanel::_cardsContainer)
        .Field("_cardsComingFromAnchor", &CardsPanel::_cardsComingFromAnchor)
        .Field("_smallCardPrefab", &CardsPanel::_smallCardPrefab)
        .Field("_hint", &CardsPanel::_hint)
        .Field("_hintMustBeHidden", &CardsPanel::_hintMustBeHidden)
        .Field("_canvasGroup", &CardsPanel::_canvasGroup);
}

// The prefab is required, while a missing container falls back to the panel's own transform. The
// card is asked for after SetCard and may be null, in which case the slot is still listed.
SmallCardContainer* CardsPanel::AddCard(const CardUI* cardPrefab, korv::client::GameUIWidgetHost* gameUI,
                                        const std::string& cardName) {
    if (!_smallCardPrefab) throw korv::InvalidOperationException(gameObject()->Path() + ": CardsPanel needs _smallCardPrefab");
    SmallCardContainer* slot = engine::World::Current().Instantiate(_smallCardPrefab.get());
    UtilitesScene::ParentTo(slot->gameObject(), _cardsContainer ? _cardsContainer.get() : transform());
    slot->SetCard(cardPrefab, cardName);
    slot->SetGameUI(gameUI);
    if (CardUI* card = slot->Card()) {
        card->SetHeader(true);
        card->SetRageFireVisible(false);
        card->DisableDescriptionHints(true);
    }
    _cardList.emplace_back(slot);
    return slot;
}

// The local Ref is taken before the erase so that the slot can go back in at the end: removing 0
// from A, B, C gives B, C, A. An index outside the list is ignored.
void CardsPanel::RemoveCardAt(int index) {
    if (index < 0 || index >= static_cast<int>(_cardList.size())) return;
    Ref<SmallCardContainer> slot = _cardList[static_cast<size_t>(index)];
    if (slot) slot->Retire();
    _cardList.erase(_cardList.begin() + index);
    _cardList.push_back(slot);
}

void CardsPanel::ToggleHint(bool show) {
    if (!_hint) {
        Log::Error(gameObject()->name() + ": link to move hint is null");
        return;
    }
    korv::client::GameUIWidgetHost* gameUI = korv::client::GameUIWidgetHost::Scene();
    ::Unit* unit = gameUI ? gameUI->CurrentUnit() : nullptr;
    // A missing host ends here too, with the same message, and the hint keeps its present state.
    if (!unit) {
        Log::Error(gameObject()->name() + ": link to unit in GameUI is null");
        return;
    }
    UIUtils::SetActive(_hint.get(), show && IngameHints::NeedToShowMoveHint(unit) && !_hintMustBeHidden);
}

engine::CanvasGroup* CardsPanel::Group() {
    // Without the component the cache stays empty, so the next call looks again.
    if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return _canvasGroup.get();
}

void CardsPanel::LockUI(bool isLocked) {
    if (engine::CanvasGroup* group = Group()) group->interactable = !isLocked;
}

}  // namespace KorvaneCommon::UI
