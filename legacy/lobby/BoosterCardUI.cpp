/*
 * Runs a small state machine on the component's enabled flag: disabled means idle, enabled means a
 * reveal is counting down. Init must come first, because SetCard and the other card calls do
 * nothing until it has found the card view. Show then starts the countdown, and Update ends it by
 * swapping the effects and disabling the component again.
 */
#include "legacy/lobby/BoosterCardUI.h"

#include "data/tables/CardsDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/oldui/OldInput.h"
#include "legacy/widgets/CardUI.h"
#include "legacy/widgets/ObjectReference.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void BoosterCardUI::RegisterType() {
    engine::ComponentTypes::Register<BoosterCardUI>("OldToolkit.BoosterCardUI")
        .Field("openingEffect", &BoosterCardUI::openingEffect)
        .Field("revealEffect", &BoosterCardUI::revealEffect)
        .Field("cardReference", &BoosterCardUI::cardReference);
}

// Idle until Show enables it; otherwise Update would find the time at zero and reveal at once.
void BoosterCardUI::Awake() { SetEnabled(false); }

engine::GameObject* BoosterCardUI::Copy(const Ref<ObjectReference>& holder) { return holder ? holder->instance() : nullptr; }

// Placeholders go first, since the card view searched for below sits inside a copy that one of
// them makes. A view already found is kept on a repeated call.
void BoosterCardUI::Init() {
    for (ObjectReference* placeholder : gameObject()->GetComponentsInChildren<ObjectReference>(true)) placeholder->Init();
    if (!_cardUI) _cardUI = gameObject()->GetComponentInChildren<CardUI>(true);
}

void BoosterCardUI::SetCard(int32_t cardId) {
    if (_cardUI) _cardUI->SetCard(KorvaneServer::GameData::CardsDB::Get(cardId), true, true);
}

const BoosterCardUI::CardData* BoosterCardUI::GetCard() const { return _cardUI ? _cardUI->GetCard() : nullptr; }

CardUI* BoosterCardUI::GetCardUI() const { return _cardUI.get(); }

void BoosterCardUI::HideCardImage() {
    if (_cardUI) _cardUI->HideCardImage();
}

// The reveal effect is switched off here so that a slot shown a second time starts clean.
void BoosterCardUI::Show(float revealTime) {
    UIUtils::PlayTweens(gameObject(), true, true, false);
    if (engine::GameObject* opening = Copy(openingEffect)) opening->SetActive(true);
    if (engine::GameObject* reveal = Copy(revealEffect)) reveal->SetActive(false);
    _revealTime = revealTime;
    SetEnabled(true);
}

void BoosterCardUI::Update() {
    _revealTime -= engine::Time::deltaTime();
    // With a reveal time of 1.0 and frames of 0.4 the rest runs 0.6, 0.2, -0.2, so the third frame
    // reveals. A time of zero or less reveals on the first update.
    if (_revealTime > 0) return;
    if (engine::GameObject* reveal = Copy(revealEffect)) {
        reveal->SetActive(true);
        if (auto* sound = reveal->GetComponent<engine::UIPlaySound>()) sound->Play();
    }
    if (engine::GameObject* opening = Copy(openingEffect)) opening->SetActive(false);
    if (_cardUI && AllowCardRotation()) _cardUI->SetCanRotate(true);
    SetEnabled(false);
}

void BoosterCardUI::DisableRotation() {
    if (!_cardUI) return;
    _cardUI->ResetRotation(false);
    _cardUI->SetCanRotate(false);
}

bool BoosterCardUI::IsRevealPlaying() const {
    const engine::GameObject* opening = openingEffect ? openingEffect->instance() : nullptr;
    const engine::GameObject* reveal = revealEffect ? revealEffect->instance() : nullptr;
    return (opening && opening->activeInHierarchy()) || (reveal && reveal->activeInHierarchy());
}
