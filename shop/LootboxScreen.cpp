/*
 * Runs a box from the list to its opened reward. Activation fills the row with cells; a tap on a
 * held box first asks the server to use one up and then rolls at a zero price, while a tap on any
 * other box goes through a confirmation and a cash check to the same roll. The answer empties and
 * hides the row, updates the account and brings up the opening panel, and the back button reverses
 * that. Server and dialog callbacks hold a Ref to the screen and copies of the box, as cells can
 * be gone by then.
 */
#include "shop/LootboxScreen.h"

#include "account/SessionAccount.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/TextUtils.h"
#include "data/economy/LootboxCategoriesDB.h"
#include "data/economy/LootboxesDB.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "lobby/Frame.h"
#include "lobby/LobbyUI.h"
#include "lobby/TimedNotice.h"
#include "protocol/messages/responses/BuyRewardForCashResponse.h"
#include "protocol/messages/responses/OpenPendingLootboxResponse.h"
#include "protocol/session/ServerRequest.h"
#include "shop/CreditsUtil.h"
#include "shop/LootboxCellUI.h"
#include "shop/LootboxOpening.h"
#include "shop/LootboxScrollView.h"
#include "shop/OpenLootboxPanel.h"
#include "shop/SignedInAccount.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::ServerRequest;
using KorvaneServer::Operations::AbstractResponse;

namespace {

// The key's text, when the language has one (a text that differs from the key).
std::optional<std::string> LootboxTextOf(const std::string& key) {
    // The key is empty when the box has no category row, since Show then has no fallback to offer.
    if (key.empty()) return std::nullopt;
    std::string text = LocalizationUtils::LocalizeText(key);
    if (text == key) return std::nullopt;
    return text;
}

}  // namespace

// ---- the info panel ----

void LootboxInfoPanel::RegisterType() {
    engine::ComponentTypes::Register<LootboxInfoPanel>("LootboxInfoPanel")
        .Field("_headerText", &LootboxInfoPanel::_headerText)
        .Field("_infoText", &LootboxInfoPanel::_infoText)
        .Field("_guaranteedRewardPanel", &LootboxInfoPanel::_guaranteedRewardPanel)
        .Field("_possibleRewardPanel", &LootboxInfoPanel::_possibleRewardPanel)
        .Field("_jackpotRewardPanel", &LootboxInfoPanel::_jackpotRewardPanel)
        .Field("_guaranteedLabel", &LootboxInfoPanel::_guaranteedLabel)
        .Field("_possibleLabel", &LootboxInfoPanel::_possibleLabel)
        .Field("_jackpotLabel", &LootboxInfoPanel::_jackpotLabel)
        .Field("_helperPanel", &LootboxInfoPanel::_helperPanel)
        .Field("_helperText", &LootboxInfoPanel::_helperText)
        .Field("_scrollContent", &LootboxInfoPanel::_scrollContent)
        .Field("_scrollView", &LootboxInfoPanel::_scrollView)
        .Message("OnHelpButtonClick", &LootboxInfoPanel::OnHelpButtonClick)
        .Message("Hide", &LootboxInfoPanel::Hide);
}

void LootboxInfoPanel::Hide() { gameObject()->SetActive(false); }

// Looks up the box and fills the panel from its row and its category's row. The category may be
// absent; it only supplies fallback texts.
void LootboxInfoPanel::Show(int32_t lootboxId) {
    // The helper may still be open with the text of the box shown before.
    UIUtils::SetActive(_helperPanel.get(), false);
    _lootbox = KorvaneServer::GameData::LootboxesDB::TryGet(lootboxId);
    if (const KorvaneServer::GameData::LootboxesData* row = _lootbox) {
        const auto* category = KorvaneServer::GameData::LootboxCategoriesDB::TryGet(row->lootboxCategoryId);
        if (engine::Text* header = _headerText.get())
            header->SetText(korv::ToUpperText(LocalizationUtils::LocalizeText(row->techName + ".header")));
        if (engine::Text* info = _infoText.get()) info->SetText(LocalizationUtils::LocalizeText(row->techName + ".info"));
        // The arrays below share one index, in the order of HelpButtonType: 0 guaranteed, 1
        // possible, 2 jackpot. A change of order in one must be made in all of them, and in the
        // indexes the help buttons send.
        const std::string own[3] = {".guaranteed_reward", ".additional_reward", ".rare_reward"};
        const std::string fallback[3] = {category ? category->guaranteedRewardLocKey : std::string(),
                                         category ? category->possibleRewardLocKey : std::string(),
                                         category ? category->jackpotRewardLocKey : std::string()};
        engine::Text* labels[3] = {_guaranteedLabel.get(), _possibleLabel.get(), _jackpotLabel.get()};
        for (size_t i = 0; i < 3; ++i) {
            // The box's own text wins over the category's. For index 2 the key is the tech name
            // plus ".rare_reward", then the category's jackpotRewardLocKey. If neither has a text,
            // the label is emptied and its help button does nothing.
            std::optional<std::string> text = LootboxTextOf(row->techName + own[i]);
            if (!text) text = LootboxTextOf(fallback[i]);
            _helpTexts[i] = text.value_or(std::string());
            if (labels[i]) labels[i]->SetText(_helpTexts[i]);
        }
        const int32_t fakeIds[3] = {row->guaranteedRewardFakeId, row->possibleRewardFakeId, row->jackpotRewardFakeId};
        SmallRewardsPanel* panels[3] = {_guaranteedRewardPanel.get(), _possibleRewardPanel.get(), _jackpotRewardPanel.get()};
        for (size_t i = 0; i < 3; ++i) {
            if (!panels[i]) continue;
            // An id of 0 means the box has no such group, so its panel is hidden and not set up.
            panels[i]->gameObject()->SetActive(fakeIds[i] != 0);
            if (fakeIds[i] != 0) panels[i]->SetupRewards(fakeIds[i]);
        }
        gameObject()->SetActive(true);
    } else {
        // For an unknown id the panel is neither opened nor closed; clearing the texts keeps the
        // help buttons from showing those of an earlier box.
        for (std::string& text : _helpTexts) text.clear();
    }
    // The new texts and panels change the content's size, so the layout is rebuilt before the
    // scroll position is set against it.
    if (engine::RectTransform* content = _scrollContent.get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (engine::ScrollRect* scroll = _scrollView.get()) scroll->SetVerticalNormalizedPosition(1);
}

void LootboxInfoPanel::OnHelpButtonClick(int index) {
    // The bounds match the three help texts, and an empty text leaves the helper as it is.
    if (index < 0 || index > 2 || _helpTexts[index].empty()) return;
    if (engine::Text* helper = _helperText.get()) helper->SetText(_helpTexts[index]);
    UIUtils::SetActive(_helperPanel.get(), true);
}

// ---- the screen ----

void LootboxScreen::RegisterType() {
    SwitchableScreen::RegisterDerived<LootboxScreen>("LootboxScreen");
    engine::ComponentTypes::Register<LootboxScreen>("LootboxScreen")
        .Field("_scrollView", &LootboxScreen::_scrollView)
        .Field("_openLootboxPanel", &LootboxScreen::_openLootboxPanel)
        .Field("_infoPanel", &LootboxScreen::_infoPanel)
        .Field("_backButton", &LootboxScreen::_backButton);
}

void LootboxScreen::Prepare() {
    if (Frame* frame = GetFrameInstance())
        if (engine::Button* left = frame->LeftButton()) {
            const engine::Ref<LootboxScreen> self(this);
            // Each Prepare adds a listener and none is removed here, so a second call on the same
            // button would run OnBackClick twice for one press.
            left->onClick.AddListener([self] {
                if (LootboxScreen* s = self.get()) s->OnBackClick();
            });
        }
}

void LootboxScreen::HideSpecialMessage() {
    if (Frame* frame = _windowFrame.get())
        if (SpecialMessage* message = frame->GetSpecialMessage()) message->Hide(true);
}

void LootboxScreen::ShowSpecialMessage() {
    Frame* frame = _windowFrame.get();
    SpecialMessage* widget = frame ? frame->GetSpecialMessage() : nullptr;
    // Without a frame, a message widget or a message kept by OnActivated there is nothing to show.
    if (!widget || !_specialMessage) return;
    widget->Show(_specialMessage->Id, true, _specialMessage->TextKey, _specialMessage->HeaderKey, _specialMessage->EndTime,
                 true);
}

void LootboxScreen::OnActivated() {
    Frame* frame = _windowFrame.get();
    // The category can change between activations, so the message kept for the last one is dropped
    // before the search.
    _specialMessage.reset();
    _needToToggleSpecialMessage = false;
    if (frame && frame->GetSpecialMessage()) {
        HideSpecialMessage();
        korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance();
        const auto* list = lobby ? lobby->SpecialMessages().Find(ScreenType()) : nullptr;
        if (list)
            for (const auto& entry : *list) {
                // The entry's argument holds the category it belongs to, and the first match is
                // used.
                if (entry.Argument != _categoryId) continue;
                _specialMessage = ShownMessage{entry.Id, entry.MessageTextKey, entry.HeaderTextKey, entry.EndTime};
                ShowSpecialMessage();
                // The message goes to the widget whatever the time; the flag only decides whether
                // it is hidden and shown again around an opening. The division brings the server
                // time to EndTime's unit: 90500 becomes 90, which is before an end of 91 but not
                // before 90. It is worked out once per activation.
                _needToToggleSpecialMessage = GameUtilsCore::CurrentServerTime() / 1000 < entry.EndTime;
                break;
            }
    }
    // The views are put back to the row alone, because the screen may have been left with the
    // opening or info panel up.
    if (OpenLootboxPanel* panel = _openLootboxPanel.get()) panel->Hide();
    if (LootboxScrollView* row = _scrollView.get()) row->gameObject()->SetActive(true);
    if (LootboxInfoPanel* info = _infoPanel.get()) info->gameObject()->SetActive(false);
    LoadLootboxes();
}

// Only adds cells, so the row must be empty when it runs. Clear sees to that on deactivation and
// when a roll is answered, before the back button loads the row again.
void LootboxScreen::LoadLootboxes() {
    LootboxScrollView* row = _scrollView.get();
    if (!row) return;
    const auto* account = ::SessionAccount::Get();
    const engine::Ref<LootboxScreen> self(this);
    int count = 0;
    for (const KorvaneServer::GameData::LootboxesData* box : LootboxData::OfCategory(_categoryId)) {
        const std::optional<LootboxData> data = LootboxData::Of(*box, account, true);
        // A box without a step-0 price gets no cell, even when the account holds some of it.
        if (!data) continue;
        LootboxCellUI* cell = row->AddCell(*data);
        if (!cell) continue;
        cell->SetInfoCallback([self](LootboxCellUI* c) {
            if (LootboxScreen* s = self.get()) s->OnInfoClick(c);
        });
        cell->SetClickCallback([self](LootboxCellUI* c) {
            if (LootboxScreen* s = self.get()) s->OnOpenClick(c);
        });
        ++count;
    }
    // The count is of cells really added: five rows with one unpriced give 4.
    row->EnableByWith(count);
}

void LootboxScreen::OnDeactivated() { Clear(); }

void LootboxScreen::Clear() {
    if (LootboxScrollView* row = _scrollView.get()) row->RemoveAll();
}

void LootboxScreen::OnInfoClick(LootboxCellUI* cell) {
    if (LootboxInfoPanel* info = _infoPanel.get(); info && cell && cell->Data) info->Show(cell->Data->Id);
}

// The count on the cell picks the path. A held box is opened at once without a confirmation;
// otherwise nothing is sent until the player accepts the price.
void LootboxScreen::OnOpenClick(LootboxCellUI* cell) {
    if (!cell || !cell->Data) return;
    const engine::Ref<LootboxScreen> self(this);
    if (cell->Data->Owned > 0) {
        ProgressDialogUI::ShowProgress("label_status_connecting", true);
        // The answer comes later, when the cell may have been removed, so the callback works from
        // this copy and uses the cell only through a Ref.
        const LootboxData copy = *cell->Data;
        const engine::Ref<LootboxCellUI> target(cell);
        ServerRequest::OpenOwnedLootbox(copy.Id, [self, target, copy](std::shared_ptr<AbstractResponse> r) {
            const auto* opened = dynamic_cast<const KorvaneServer::Operations::OpenPendingLootboxResponse*>(r.get());
            LootboxScreen* screen = self.get();
            if (screen && opened && opened->isSuccess) {
                // The remaining count is taken from the server rather than reduced locally, and is
                // stored before the roll, so it holds even if the roll then fails. The progress
                // dialog stays up because SubmitInnerBuy shows it again at once.
                Shop::SignedInAccount().lootboxes[copy.Id] = opened->owned;
                screen->SubmitInnerBuy(copy, LootboxOpening::FreePrice(), true);
                return;
            }
            // Reached when the opening was refused, the answer was of another type, or the screen
            // is gone. No roll is requested, and the cell is refreshed if it still exists.
            ProgressDialogUI::Hide();
            if (LootboxCellUI* c = target.get()) c->UpdatePriceAndCounters(false);
        });
        return;
    }
    const std::string priceText = cell->PriceText();
    const LootboxData data = *cell->Data;
    const std::string text = LocalizationUtils::LocalizeText(
        "dialog_text_confirm_convert_cash", {LocalizationUtils::LocalizeText("booster_pack_one"), priceText});
    // The cell's price text serves both in the question and on the confirm button, so the two
    // agree. Cancelling has no callback and leaves everything as it was.
    MessageBox::ShowMessage(false, text, "", nullptr, priceText, MakeAction([self, data] {
                                if (LootboxScreen* s = self.get()) s->OnBuyConfirmed(data);
                            }),
                            LocalizationUtils::LocalizeText("button_cancel"), nullptr);
}

void LootboxScreen::OnBuyConfirmed(const LootboxData& data) {
    const std::optional<std::vector<int32_t>> price = LootboxData::CashPrice(data.PriceType, data.PriceValue);
    // A price type with no cash slot ends the purchase here, before the cash check and the
    // request.
    if (!price) return;
    const engine::Ref<LootboxScreen> self(this);
    // The price and box are captured by value, since the callback may run after this method has
    // returned.
    CreditsUtil::CheckEnoughCash(*price, [self, data, price](CreditsUtil::Response) {
        if (LootboxScreen* s = self.get()) s->SubmitInnerBuy(data, *price, false);
    });
}

// The last step shared by both paths. What is paid is set by `price` alone, all zeros for a held
// box; `isForFree` is not sent and only travels on to the opening panel.
void LootboxScreen::SubmitInnerBuy(const LootboxData& data, const std::vector<int32_t>& price, bool isForFree) {
    ProgressDialogUI::ShowProgress("label_status_connecting", true);
    const engine::Ref<LootboxScreen> self(this);
    ServerRequest::BuyRewardForCash(price, data.RewardId, -1, -1, -1, [self, data, isForFree](std::shared_ptr<AbstractResponse> r) {
        // The dialog must come down on both branches, or it would stay over the game when the
        // screen has gone.
        if (LootboxScreen* s = self.get()) s->OnInnerBuyAnswer(data, isForFree, std::move(r));
        else ProgressDialogUI::Hide();
    });
}

void LootboxScreen::OnInnerBuyAnswer(const LootboxData& data, bool isForFree, std::shared_ptr<AbstractResponse> response) {
    ProgressDialogUI::Hide();
    // The cast gives null for an empty response as well as for another type; then the row stays in
    // place with its cells.
    auto* answer = dynamic_cast<KorvaneServer::Operations::BuyRewardForCashResponse*>(response.get());
    // Only an answer of a roll counts as an opening.
    if (!answer) return;
    LootboxOpening::Report(data, 0);
    // The cells hold prices and counts from before the roll, so they are dropped and built anew on
    // return. `data` is the request's own copy and outlives them.
    Clear();
    if (_needToToggleSpecialMessage) HideSpecialMessage();
    if (LootboxScrollView* row = _scrollView.get()) row->gameObject()->SetActive(false);
    OpenLootboxPanel* panel = _openLootboxPanel.get();
    // The panel gets the reward before Apply hands it to GrantReward through a non-const pointer,
    // so it sees the reward as the server sent it.
    if (panel) panel->SetRewards(answer->reward);
    LootboxOpening::Apply(*answer, data.Id, LootboxOpening::GoldSpentReport::AfterGrant);
    // The charge and grant are already done by now, so the account is right even when there is no
    // panel to show them.
    if (!panel) return;
    // Init runs while the panel is still to be switched on, so it appears with its box already
    // set.
    panel->Init(data.Id, isForFree);
    UIUtils::SetActive(panel->gameObject(), true);
}

void LootboxScreen::OnBackClick() {
    // The listener added in Prepare stays attached, so this check is what ignores presses while
    // the back button is hidden.
    if (!_backButton || !_backButton->activeInHierarchy()) return;
    LootboxScrollView* row = _scrollView.get();
    // The active view decides what back means: from the row it leaves the screen, from the opening
    // panel it returns to the row.
    if (row && row->gameObject()->activeSelf()) {
        Clear();
        SwitchableScreen::OnBackClick();
        if (IsFromShop) {
            // The flag is cleared before the store opens, so it serves for one return and a later
            // visit from elsewhere doesn't lead there.
            IsFromShop = false;
            if (korv::client::LobbyUI* lobby = korv::client::LobbyUI::Instance()) lobby->OpenStore(std::nullopt, std::nullopt);
        }
        return;
    }
    OpenLootboxPanel* panel = _openLootboxPanel.get();
    if (!panel || !panel->gameObject()->activeSelf()) return;
    panel->Hide();
    // The row was emptied when the roll was answered; loading it again picks up the new counts
    // before it is shown.
    LoadLootboxes();
    if (row) row->gameObject()->SetActive(true);
    if (_needToToggleSpecialMessage) ShowSpecialMessage();
}

}  // namespace KorvaneCommon::UI
