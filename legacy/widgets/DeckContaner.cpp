/*
 * Runs a deck slot that makes its own visual from a template and forwards deck, text and button
 * changes to it. Init must come first: until then the slot has no visual, and forwarded calls do
 * nothing. Clicks can arrive by two routes, the slot's own click message and the visual's
 * ShowDeck, which checks the armour before running the same callback. Presses go through a shared
 * press state that tells holds from clicks.
 */
#include "legacy/widgets/DeckContaner.h"

#include "core/LocalizationUtils.h"
#include "data/tables/DecksDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/oldui/OldToolkit.h"
#include "legacy/lobby/ArmorLockUI.h"
#include "legacy/widgets/GameButtonUI.h"
#include "lobby/LobbyServicesUI.h"
#include "protocol/session/ServerRequest.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;

// ---- the deck's visual ----

void DeckUI2::RegisterType() {
    engine::ComponentTypes::Register<DeckUI2>("OldToolkit.DeckUI2")
        .Field("deckName", &DeckUI2::deckName)
        .Field("cardInDeck", &DeckUI2::cardInDeck)
        .Field("icons", &DeckUI2::icons)
        .Field("armorLock", &DeckUI2::armorLock)
        .Message("ShowDeck", &DeckUI2::ShowDeck);
}

// A null deck is stored, so GetDeck returns null, but the icon, lock and name keep their last
// state.
void DeckUI2::SetDeck(const DeckData* deck) {
    _deck = deck;
    if (!deck) return;
    _armorType = static_cast<ArmorType>(deck->ArmorType);
    const auto index = static_cast<size_t>(deck->ArmorType);
    // An armour type outside the list, or one with an empty entry, shows no icon; the lock and
    // name are still set.
    if (deck->ArmorType >= 0 && index < icons.size() && icons[index]) icons[index]->SetActive(true);
    if (armorLock) armorLock->Setup(_armorType, ArmorLockUI::Mate::Mate1, nullptr);
    UpdateLocalization();
}

void DeckUI2::UpdateLocalization() {
    if (_deck && deckName) deckName->SetText(LocalizationUtils::LocalizeText(_deck->Name));
}

GameButtonUI* DeckUI2::GetGameButton() {
    if (!_gameButton) _gameButton = GetComponent<GameButtonUI>();
    return _gameButton.get();
}

void DeckUI2::SetButtonActive(bool active) {
    if (GameButtonUI* button = GetGameButton()) button->SetEnabled(active);
}

// A missing account counts as locked. The action runs only once the account reports the armour
// unlocked.
void DeckUI2::ShowDeck() {
    const auto* account = ServerRequest::account();
    if (!account || !account->IsArmorUnlocked(_armorType)) {
        // The unlock may finish after this visual is gone, so the callback holds a Ref and tests
        // it before use.
        const engine::Ref<DeckUI2> self(this);
        const ArmorType type = _armorType;
        UnlockArmorUtil::Open(
            [self, type] {
                if (self) self->ArmorUnlocked(type);
            },
            nullptr, static_cast<int32_t>(type), armorLock ? armorLock->gameObject() : nullptr);
        return;
    }
    if (_action) _action(contenerRoot.get());
}

// Goes through ShowDeck again, so the account is checked afresh and the player's first tap then
// completes.
void DeckUI2::ArmorUnlocked(ArmorType) { ShowDeck(); }

// ---- the deck slot ----

void DeckContaner::RegisterType() {
    engine::ComponentTypes::Register<DeckContaner>("OldToolkit.DeckContaner")
        .Field("holdDuration", &DeckContaner::holdDuration)
        .Field("deckPrefab", &DeckContaner::deckPrefab)
        .Field("deckHolder", &DeckContaner::deckHolder)
        .Message("OnDeckClick", &DeckContaner::OnDeckClick)
        .Message("OnPress", &DeckContaner::OnPress);
}

void DeckContaner::Init() {
    // Without a template the flag stays unset, so a later call can still succeed. Once set up,
    // further calls do nothing, which keeps the copy from being copied.
    if (_isInited || !deckPrefab) return;
    _isInited = true;
    DeckUI2* copy = gameObject()->world().Instantiate(deckPrefab.get(), deckHolder.get());
    // From here on the field means the copy, and the setters never alter the template.
    deckPrefab = copy;
    copy->contenerRoot = this;
    UtilitesScene::ParentTo(copy->gameObject(), deckHolder.get());
}

void DeckContaner::SetDeck(const DeckData* deck, int32_t) {
    if (DeckUI2* visual = Visual()) visual->SetDeck(deck);
}

const DeckContaner::DeckData* DeckContaner::GetDeck() const {
    const DeckUI2* visual = Visual();
    return visual ? visual->GetDeck() : nullptr;
}

void DeckContaner::SetListener(Callback callback) {
    // Copied here first because the next line moves the callback into the visual; both need one.
    _onClickCallback = callback;
    if (DeckUI2* visual = Visual()) visual->SetAction(std::move(callback));
}

void DeckContaner::Update() {
    // The press is stepped only while a hold listener is set.
    if (_onHoldCallback && _press.Step(engine::Time::deltaTime(), holdDuration)) _onHoldCallback(this, true);
}

void DeckContaner::OnPress(bool isPressed) {
    if (isPressed) {
        _press.Press();
        return;
    }
    // Release comes first in the test so that the press ends even when nobody listens for holds.
    if (_press.Release() && _onHoldCallback) _onHoldCallback(this, false);
}

void DeckContaner::OnDeckClick() {
    if (_press.TakeClick(static_cast<bool>(_onClickCallback))) _onClickCallback(this);
}

void DeckContaner::UpdateCardsNumBack(const std::string& text) {
    if (DeckUI2* visual = Visual(); visual && visual->cardInDeck) visual->cardInDeck->SetText(text);
}

void DeckContaner::EnableButton(bool enable) {
    if (DeckUI2* visual = Visual()) visual->SetButtonActive(enable);
}

void DeckContaner::UpdateLocalization() {
    if (DeckUI2* visual = Visual()) visual->UpdateLocalization();
}
