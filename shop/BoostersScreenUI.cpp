/*
 * Runs the opening of a booster from the tap to the revealed cards. OpenBooster starts the effects
 * and the server request together; the cards are shown once both the answer
 * (OnOpenBoosterResponse) and the end of the opening animation (BoosterOpened) are in, whichever
 * comes last. ShowCards then sorts the widgets and starts RevealEffect, and Update notices when
 * the effects are over and brings up the continue buttons. The active flags of the effect objects
 * serve as the lock that keeps taps out meanwhile, so switching them elsewhere changes the flow.
 */
#include "shop/BoostersScreenUI.h"

#include <algorithm>
#include <string>

#include "account/AccountData.h"
#include "account/AccountUtils.h"
#include "account/EventCountersService.h"
#include "account/OperationsCalculator.h"
#include "account/SessionAccount.h"
#include "account/UtilitesAccount.h"
#include "battle/scene/GameSpeed.h"
#include "core/Log.h"
#include "data/tables/CardsDB.h"
#include "data/tables/DecksDB.h"
#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "protocol/messages/responses/OpenBoosterResponse.h"
#include "protocol/session/ServerRequest.h"
#include "services/analytics/AnalyticsHelper.h"
#include "ui/PlayAudioOnEvent.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::GameData::AccountData;
using KorvaneServer::GameData::AccountUtils;
using KorvaneServer::GameData::CardsDB;
using KorvaneServer::GameData::CashOperationType;
using KorvaneServer::GameData::DecksDB;
using KorvaneServer::GameData::OperationsCalculator;
using KorvaneServer::Operations::AbstractResponse;
using KorvaneServer::Operations::OpenBoosterResponse;

namespace {

// An unset reference counts as inactive. Also used for the cards panel and the continue button,
// whose active flags tell Update and OnBackClick which state the screen is in.
bool BoosterEffectActive(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// Unopened boosters are counted in the account's INDEX_GOLD cash slot; without an account the
// count is 0.
int32_t BoostersOwned() {
    const AccountData* account = SessionAccount::Get();
    return account ? account->cash.at(OperationsCalculator::INDEX_GOLD) : 0;
}

}  // namespace

// ---- one card ----

void BoosterCardUI::RegisterType() {
    engine::ComponentTypes::Register<BoosterCardUI>("BoosterCardUI")
        .Field("_cardUI", &BoosterCardUI::_cardUI)
        .Field("_effectTexture", &BoosterCardUI::_effectTexture)
        .Field("_shardIcon", &BoosterCardUI::_shardIcon);
}

CardUI* BoosterCardUI::GetCardUI() const { return _cardUI.get(); }

// Must run before the card is shown: ShowCards sorts by the rarity of the card stored here.
void BoosterCardUI::SetCard(int32_t cardId, bool isShard) {
    _card = CardsDB::Get(cardId);
    if (CardUI* view = _cardUI.get()) view->SetCard(_card, true, true);
    IsShard = isShard;
    if (engine::GameObject* icon = _shardIcon.get()) icon->SetActive(isShard);
}

void BoosterCardUI::Show() {
    if (CardUI* view = _cardUI.get()) view->SetActivate(true, nullptr);
    UIUtils::SetActive(_effectTexture.get(), true);
}

// Turns the card back first and then locks it, so it cannot stay at an angle during the reveal.
// OnRevealEnds lifts the lock.
void BoosterCardUI::DisableRotation() {
    if (CardUI* view = _cardUI.get()) {
        view->ResetRotation(false);
        view->SetCanRotate(false);
    }
}

void BoosterCardUI::OnRevealEnds() {
    // Rotation comes back only if AllowCardRotation permits it.
    if (CardUI* view = _cardUI.get()) view->SetCanRotate(AllowCardRotation());
    UIUtils::SetActive(_effectTexture.get(), false);
}

void BoosterCardUI::HideCardImage() {
    if (CardUI* view = _cardUI.get()) view->HideCardImage();
}

// ---- the screen ----

void BoostersScreenUI::RegisterType() {
    using S = BoostersScreenUI;
    // The base type is registered first because the entry below refers to it.
    SwitchableScreen::RegisterType();
    engine::ComponentTypes::Register<S>("BoostersScreenUI")
        .Base<SwitchableScreen>()
        .Field("_openBoosterEffect", &S::_openBoosterEffect)
        .Field("_openBoosterEffects", &S::_openBoosterEffects)
        .Field("_openBoosterAudioEffect", &S::_openBoosterAudioEffect)
        .Field("_noBoostersPanel", &S::_noBoostersPanel)
        .Field("_boostersInterface", &S::_boostersInterface)
        .Field("_cardsPanel", &S::_cardsPanel)
        .Field("_cards", &S::_cards)
        .Field("_continueButton", &S::_continueButton)
        .Field("_additionalContinueButtons", &S::_additionalContinueButtons)
        .Field("_revealEffect", &S::_revealEffect)
        .Field("_glowEffect", &S::_glowEffect)
        .Field("_boostersCountLabel", &S::_boostersCountLabel)
        .Field("_gameSpeed", &S::_gameSpeed)
        .Field("_cardOpenDelay", &S::_cardOpenDelay)
        .Message("OpenBooster", &S::OpenBooster)
        .Message("OnContinueClick", &S::OnContinueClick)
        .Message("OnMoreBoostersClick", &S::OnMoreBoostersClick)
        .Message("BoosterOpened", &S::BoosterOpened);
}

void BoostersScreenUI::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* back = frame->LeftButton()) {
            // The back button belongs to the frame, not to this screen. Clearing it first replaces
            // the handler set before and keeps a repeated Prepare from adding a second one.
            back->onClick.RemoveAllListeners();
            // The button may outlive the screen, so the handler holds a reference it can check
            // instead of a bare this.
            const engine::Ref<BoostersScreenUI> self(this);
            back->onClick.AddListener([self] {
                if (BoostersScreenUI* screen = self.get()) screen->OnBackClick();
            });
        }
}

// Also called by OnBackClick to return from the cards to the booster view, so it must stay usable
// on a screen that is already active.
void BoostersScreenUI::OnActivated() {
    SwitchableScreen::OnActivated();
    if (GameSpeed* speed = _gameSpeed.get()) speed->ResetSpeed(false);
    CardsPanelTweenFinished();
    UpdateBoostersCount();
}

void BoostersScreenUI::OnDeactivated() { HideCardsImages(); }

// Chooses the resting view from the booster count: the two conditions exclude each other, so
// either the empty notice or the opening interface shows, never both, and the cards panel is
// hidden.
void BoostersScreenUI::CardsPanelTweenFinished() {
    const int32_t boosters = BoostersOwned();
    UIUtils::SetActive(_noBoostersPanel.get(), boosters < 1);
    UIUtils::SetActive(_boostersInterface.get(), boosters > 0);
    UIUtils::SetActive(_cardsPanel.get(), false);
}

void BoostersScreenUI::UpdateBoostersCount() {
    if (engine::Text* label = _boostersCountLabel.get()) label->SetText(std::to_string(BoostersOwned()));
}

// OpenBooster switches _openBoosterEffect on and RevealEffect switches it off as its last step, so
// this stays true from the tap, through the wait for the server, to the end of the glow.
bool BoostersScreenUI::IsAnimationPlaying() const {
    return BoosterEffectActive(_openBoosterEffect) || BoosterEffectActive(_revealEffect) ||
           BoosterEffectActive(_glowEffect);
}

void BoostersScreenUI::OpenBooster() {
    if (IsAnimationPlaying()) return;
    // Both flags are cleared before the request goes out, since the answer and the end of the
    // animation may come in either order and each checks what the other has left.
    _isCardsReceived = false;
    _waitingForCards = false;
    UIUtils::SetActive(_cardsPanel.get(), false);
    if (GameSpeed* speed = _gameSpeed.get()) speed->IncreaseSpeed();
    if (engine::GameObject* effect = _openBoosterEffect.get()) effect->SetActive(true);
    if (PlayAudioOnEvent* sound = _openBoosterAudioEffect.get()) sound->Play();
    for (const auto& effect : _openBoosterEffects) UIUtils::SetActive(effect.get(), true);
    // The answer may arrive after the screen is gone; the reference then gives null and the answer
    // is dropped.
    const engine::Ref<BoostersScreenUI> self(this);
    ServerRequest::OpenBooster([self](std::shared_ptr<AbstractResponse> response) {
        if (BoostersScreenUI* screen = self.get()) screen->OnOpenBoosterResponse(response);
    });
    UIUtils::SetActive(_boostersInterface.get(), false);
}

void BoostersScreenUI::OnOpenBoosterResponse(const std::shared_ptr<AbstractResponse>& response) {
    const auto* opened = dynamic_cast<const OpenBoosterResponse*>(response.get());
    AccountData* account = SessionAccount::Get();
    // An answer of another type, or a missing account, ends here: no card is added and nothing is
    // charged.
    if (!opened || !account) return;
    const std::vector<int32_t>& cardIds = opened->cardIds;
    // A booster of more cards than the screen has widgets: every card is the player's, the first widgets show theirs.
    _shownCards = std::min(cardIds.size(), _cards.size());
    // With 7 cards and 5 widgets the first 5 are shown, the other 2 are named in the log, and all
    // 7 are added to the account below.
    for (size_t i = 0; i < _shownCards; ++i)
        if (BoosterCardUI* card = _cards[i].get()) card->SetCard(cardIds[i], false);
    if (cardIds.size() > _cards.size()) {
        std::string rest;
        for (size_t i = _cards.size(); i < cardIds.size(); ++i) rest += (rest.empty() ? "" : ", ") + std::to_string(cardIds[i]);
        Log::Warning("BoostersScreenUI: " + std::to_string(cardIds.size()) + " cards for " +
                           std::to_string(_cards.size()) + " card widgets; not shown: " + rest);
    }
    AccountUtils::AddAccountCards(*account, DecksDB::ConvertToAccountDeck(cardIds));
    account->ChargeCash(OperationsCalculator::GetOpenBoosterPrice(), CashOperationType::Booster, -1, true);
    // Saved once, after both the cards and the charge are in the account, so the stored state does
    // not hold one without the other.
    UtilitesAccount::SaveAccount(false);
    _isCardsReceived = true;
    // True when the animation ended first: the progress dialog is up and has to go. Otherwise
    // BoosterOpened will show the cards later.
    if (_waitingForCards) {
        ProgressDialogUI::Hide();
        ShowCards();
    }
    // Has to follow the charge to show the reduced count.
    UpdateBoostersCount();
    AnalyticsHelper::OnBoosterOpen(cardIds);
    EventCountersService::Current().SaveReceivingCardsEventsByIds(RewardRecievingType::Lootbox, cardIds);
}

// Reached through its registered message name when the opening animation is over. If the answer is
// already there the cards appear at once; if not, the flag hands that step to
// OnOpenBoosterResponse.
void BoostersScreenUI::BoosterOpened() {
    if (_isCardsReceived) {
        ShowCards();
        return;
    }
    _waitingForCards = true;
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
}

void BoostersScreenUI::SetContinueButtonsVisible(bool visible) {
    UIUtils::SetActive(_continueButton.get(), visible);
    for (const auto& button : _additionalContinueButtons)
        if (engine::GameObject* o = button.get()) o->SetActive(visible);
}

// Opening hides the continue buttons and locks the cards until the reveal is over.
// _needRunCloseAnimation remembers that the panel was opened here, so closing it a second time
// does nothing.
void BoostersScreenUI::SetCardsPanelVisible(bool visible) {
    if (visible) {
        _needRunCloseAnimation = true;
        SetContinueButtonsVisible(false);
        UIUtils::SetActive(_noBoostersPanel.get(), false);
        UIUtils::SetActive(_cardsPanel.get(), true);
        for (const auto& card : _cards)
            if (BoosterCardUI* widget = card.get()) widget->DisableRotation();
        return;
    }
    if (!_needRunCloseAnimation) return;
    SetContinueButtonsVisible(false);
    UIUtils::SetActive(_cardsPanel.get(), false);
    _needRunCloseAnimation = false;
}

void BoostersScreenUI::ShowCards() {
    SetCardsPanelVisible(true);
    // Common first; cards of one rarity keep the answer's order.
    std::vector<BoosterCardUI*> shown;
    for (size_t i = 0; i < _shownCards; ++i)
        if (BoosterCardUI* card = _cards[i].get()) shown.push_back(card);
    // The sort is stable, as the order within a rarity depends on it: rarities 3, 1, 3 put the
    // second card first, then the first, then the third. It reads GetCard() without a check, so
    // each widget in the list must hold a card.
    std::stable_sort(shown.begin(), shown.end(), [](const BoosterCardUI* a, const BoosterCardUI* b) {
        return a->GetCard()->rarity < b->GetCard()->rarity;
    });
    for (size_t i = 0; i < shown.size(); ++i) {
        // The place among the siblings is what sets the order on the panel; _cards itself stays
        // unsorted.
        shown[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        shown[i]->Show();
    }
    // A reveal still running from an earlier opening would switch off the effects of the new one
    // halfway.
    if (_revealEffectCoroutine) StopCoroutine(_revealEffectCoroutine);
    _revealEffectCoroutine = StartCoroutine(RevealEffect(_cardOpenDelay));
    // Tells Update to call OnRevealEnds on the widgets once, when the effects are over.
    _needHideEffectForCards = true;
}

// Reveal and glow each last revealTime, so a delay of 0.5 s gives 1 s in all. The glow goes on in
// the same step in which the reveal goes off, leaving no frame between them without an effect.
engine::Routine BoostersScreenUI::RevealEffect(float revealTime) {
    UIUtils::SetActive(_revealEffect.get(), true);
    co_await engine::WaitForSeconds{revealTime};
    UIUtils::SetActive(_revealEffect.get(), false);
    UIUtils::SetActive(_glowEffect.get(), true);
    co_await engine::WaitForSeconds{revealTime};
    // The handle is cleared so that the next ShowCards does not try to stop a routine that has
    // already run through.
    _revealEffectCoroutine = {};
    UIUtils::SetActive(_glowEffect.get(), false);
    // Releases the lock held since the tap; from here Update may finish the opening.
    if (engine::GameObject* effect = _openBoosterEffect.get()) effect->SetActive(false);
}

void BoostersScreenUI::Update() {
    // Goes on only with the cards on the panel, no effect running and the continue button still
    // hidden. Showing that button below makes this condition true again, so the steps run once per
    // opening.
    if (!BoosterEffectActive(_cardsPanel) || IsAnimationPlaying() || BoosterEffectActive(_continueButton)) return;
    if (_needHideEffectForCards) {
        _needHideEffectForCards = false;
        for (const auto& card : _cards)
            if (BoosterCardUI* widget = card.get()) widget->OnRevealEnds();
    }
    // Ends the speed-up begun in OpenBooster.
    if (GameSpeed* speed = _gameSpeed.get()) speed->ResetSpeed(false);
    SetContinueButtonsVisible(true);
}

// The count already reflects the last charge. With boosters left the next one opens straight away,
// and OpenBooster hides the cards panel itself; with none left the empty notice appears.
void BoostersScreenUI::OnContinueClick() {
    if (BoostersOwned() < 1)
        CardsPanelTweenFinished();
    else
        OpenBooster();
}

void BoostersScreenUI::OnBackClick() {
    // Leaving is blocked while an effect runs, which includes the wait for the server's answer.
    if (IsAnimationPlaying()) return;
    // From the cards, back leads to the booster view first; only a second press goes to the lobby.
    if (BoosterEffectActive(_cardsPanel)) {
        SetCardsPanelVisible(false);
        HideCardsImages();
        // Runs after the panel is closed, and picks the view and the count anew for the boosters
        // that remain.
        OnActivated();
        return;
    }
    GoToLobby();
}

// Without a lobby the click does nothing.
void BoostersScreenUI::OnMoreBoostersClick() {
    if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::IsExists() ? korv::client::LobbyUI::Instance() : nullptr)
        lobby->OpenStore(std::nullopt, std::string(STORE_CATEGORY));
}

// Goes over all widgets, not just the ones shown last, so no picture from an earlier, larger
// booster is left behind.
void BoostersScreenUI::HideCardsImages() {
    for (const auto& card : _cards)
        if (BoosterCardUI* widget = card.get()) widget->HideCardImage();
}

}  // namespace KorvaneCommon::UI
