// The subscription controller's views: the lobby button, the dialog's label
// strip, the available offer's panel and the steps panel.

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "account/AccountData.h"
#include "account/GameUtilsAccount.h"
#include "core/Dictionary.h"
#include "core/GameUtilsCore.h"
#include "core/LocalizationUtils.h"
#include "core/Log.h"
#include "data/economy/PriceType.h"
#include "data/economy/SubscriptionOfferItemsDB.h"
#include "data/economy/SubscriptionOffersDB.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hud/CardUI.h"
#include "progression/RewardContainerUI.h"
#include "services/analytics/AnalyticsHelper.h"
#include "shell/ScrollRectHelper.h"
#include "shell/UtilitesScene.h"
#include "shell/WebImageLoader.h"
#include "shop/BuyButttonUI.h"
#include "shop/OfferData.h"
#include "shop/SubscriptionOfferClientController.h"
#include "shop/SubscriptionOfferViews.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"
#include "ui/UIUtils.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;
using KorvaneServer::GameData::PriceType;
using KorvaneServer::GameData::RewardType;
using KorvaneServer::GameData::SubscriptionOfferData;
using KorvaneServer::GameData::SubscriptionOfferItemsDB;
using KorvaneServer::GameData::SubscriptionOffersDB;

namespace {

// Rounds up, so a started second counts as a whole one: 1500 ms left gives 2, 1 ms gives 1 and
// exactly 0 stays 0. A date already passed gives zero or a negative number, for instance -1 for
// 1500 ms ago.
int32_t SubsPanelSecondsLeft(int64_t date, int64_t now) {
    return static_cast<int32_t>(std::ceil(static_cast<float>(date - now) / 1000.0f));
}

// A view without this text is skipped, and its key is then not looked up at all.
void SetSubsPanelText(const engine::Ref<engine::Text>& text, const std::string& key) {
    if (engine::Text* t = text.get()) t->SetText(LocalizationUtils::LocalizeText(key));
}

// Clears every click listener before adding the new one, so setting up the same panel again leaves
// one handler rather than a stack of them. An empty action leaves the button with no handler,
// which is how the closing code detaches it.
void ReplaceSubsPanelClick(GameButtonUI* button, std::function<void()> action) {
    if (!button || !button->Button()) return;
    button->Button()->onClick.RemoveAllListeners();
    if (action) button->Button()->onClick.AddListener(std::move(action));
}

// Callers pass _subsIsChanged here: moving to another offer goes through UIUtils, while showing
// the same offer again just switches the object on.
void ShowSubsPanelObject(engine::GameObject* object, bool animatedAndForced) {
    if (!object) return;
    if (animatedAndForced) UIUtils::SetActive(object, true, true);
    else object->SetActive(true);
}

// Puts the content at the target's position; if either of them is missing, the content stays where
// it is.
void MoveSubsPanelContent(engine::RectTransform* content, const engine::Component* target) {
    if (content && target) content->transform()->SetPosition(target->transform()->position());
}

void SetCardLevelsSpacing(engine::GameObject* row) {
    if (!row) return;
    if (auto* layout = row->GetComponent<engine::HorizontalLayoutGroup>()) layout->spacing = SubscriptionOfferClientController::REWARD_CARD_LEVELS_SPACING;
}

// At the end of the frame, a card cell's level rows close up.
engine::Routine SpaceSubsOfferCardLevels(engine::Ref<RewardContainerUI> cell) {
    // The cell may be destroyed before the frame ends, so the Ref is held by value in the
    // coroutine and resolved only after the wait.
    co_await engine::WaitForEndOfFrame{};
    RewardContainerUI* c = cell.get();
    CardUI* card = c ? c->GetCardUI() : nullptr;
    if (!card) co_return;
    SetCardLevelsSpacing(card->CurrentLevelContainer());
    SetCardLevelsSpacing(card->MaxLevelContainer());
}

// Waits for the end of the frame because the steps are created in the same frame that starts this
// routine. Both refs are tested after the wait, since the panel may have been closed and its steps
// destroyed by then.
engine::Routine ScrollSubsOfferStepToCentre(engine::Ref<engine::ScrollRect> scroll, engine::Ref<SubsOfferStep> step) {
    co_await engine::WaitForEndOfFrame{};
    if (scroll && step) ScrollRectHelper::ScrollToCeneter(scroll.get(), step->RectTransform());
}

void UpdateSubsOfferBottomGradient(engine::ScrollRect* scroll, engine::GameObject* gradient) {
    if (scroll && gradient)
        gradient->SetActive(scroll->verticalNormalizedPosition() > SubscriptionOfferClientController::BOTTOM_GRADIENT_POSITION);
}

// While the steps overrun the viewport, the bottom gradient shows that more lie below.
engine::Routine WatchSubsOfferBottomGradient(engine::Ref<engine::ScrollRect> scrollRef,
                                             engine::Ref<engine::GameObject> gradientRef) {
    co_await engine::WaitForEndOfFrame{};
    engine::ScrollRect* scroll = scrollRef.get();
    if (!scroll || !gradientRef) co_return;
    engine::RectTransform* viewport = scroll->viewport.get();
    // A scroll with no viewport of its own is measured by its own rectangle.
    if (!viewport) viewport = scroll->gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* content = scroll->content.get();
    // Content no taller than the viewport has nothing to scroll to, so no listener is added. A
    // viewport of 600 with content of 600 stops here; content of 601 goes on.
    if (!viewport || !content || viewport->rect().height >= content->rect().height) co_return;
    UpdateSubsOfferBottomGradient(scroll, gradientRef.get());
    // The listener holds refs rather than the raw pointers above, as it runs long after this
    // routine has ended. CloseCurrentSubsOfferPanel removes it, so each opening of the steps adds
    // a fresh one.
    scroll->onValueChanged.AddListener([scrollRef, gradientRef](engine::Vector2) {
        UpdateSubsOfferBottomGradient(scrollRef.get(), gradientRef.get());
    });
}

}  // namespace

// ---- the lobby button ----

void SubscriptionOfferClientController::SetupLobbyButton() {
    SubscriptionOfferLobbyButton* button = _subsOfferLobbyButton.get();
    if (!button) return;
    button->gameObject()->SetActive(true);
    // The handler keeps only a weak pointer, as do the other click handlers here: a button must
    // not keep the controller alive, and a click after the controller is gone does nothing.
    ReplaceSubsPanelClick(button->GameButton.get(), [weak = Weak()] {
        if (auto self = weak.lock()) self->ShowAccountSubsOffers();
    });
    // The label uses one fixed key, whichever offers the account has.
    SetSubsPanelText(button->Label, "subsoffer_dailygoldpack01_header_text");
}

// Detaches the click before hiding; SetupLobbyButton attaches it again when the button returns.
void SubscriptionOfferClientController::HideLobbyButton() {
    SubscriptionOfferLobbyButton* button = _subsOfferLobbyButton.get();
    if (!button) return;
    ReplaceSubsPanelClick(button->GameButton.get(), nullptr);
    button->gameObject()->SetActive(false);
}

// ---- the dialog ----

bool SubscriptionOfferClientController::IsDialogShown() const {
    const SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    return dialog && dialog->gameObject()->activeSelf();
}

// Bought offers come first because InstantiateSubsButton ignores an id that already has a label:
// an id present in both dictionaries gets the label that opens its steps. The labels must exist
// before ShowFirstSubsOffer, which clicks one of them, and before the strip's visibility is
// decided from their number.
void SubscriptionOfferClientController::ShowAccountSubsOffers() {
    for (const auto& [id, date] : _activeSubsOffersFinishCooldownDate) InstantiateSubsButton(id, true);
    for (const auto& [id, end] : _availableSubsOffersFinishDate) InstantiateSubsButton(id, false);
    ShowFirstSubsOffer();
    UpdateLabelButtonsPanelVisibility();
    if (SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get())
        ReplaceSubsPanelClick(dialog->CloseButton.get(), [weak = Weak()] {
            if (auto self = weak.lock()) self->CloseSubsOffersDialog();
        });
}

// Makes at most one label per offer id. The bought flag is captured when the label is made, so an
// existing label keeps opening the same kind of panel until DestroyLabelButtons removes it.
void SubscriptionOfferClientController::InstantiateSubsButton(int32_t subsOfferId, bool bought) {
    if (_subsOfferLableButtons.ContainsKey(subsOfferId)) return;
    SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    const GameButtonUI* prefab = dialog ? dialog->SubsOfferButtonPref.get() : nullptr;
    engine::ScrollRect* strip = dialog ? dialog->SubsOfferButtonsScroll.get() : nullptr;
    if (!prefab || !strip) return;
    engine::RectTransform* content = strip->content.get();
    GameButtonUI* label = UtilitesScene::InstatiateAndParent(prefab, content ? content->transform() : strip->transform(), true);
    ReplaceSubsPanelClick(label, [weak = Weak(), subsOfferId, bought] {
        auto self = weak.lock();
        if (!self) return;
        if (bought) self->SetupActiveSubsOfferPanel(subsOfferId);
        else self->SetupAvailableSubsOfferPanel(subsOfferId);
    });
    // An id without an offer row still gets a label and a handler, but no text is set on it.
    if (const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId))
        label->SetText(offer->LocalizationHeaderKey, true);
    _subsOfferLableButtons[subsOfferId] = engine::Ref<GameButtonUI>(label);
}

// Opens the dialog by simulating a click on the first label in the dictionary, so the first offer
// takes the same path as one the player picks. With no labels the current panel is closed and the
// dialog is not opened.
void SubscriptionOfferClientController::ShowFirstSubsOffer() {
    CloseCurrentSubsOfferPanel();
    if (_subsOfferLableButtons.empty()) return;
    // Activation comes before the click because the panel setup depends on it: LoadPoster hides
    // the poster when its loader is not active in the hierarchy, and CloseCurrentSubsOfferPanel
    // does nothing while the dialog is hidden.
    if (SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get(); dialog && !dialog->gameObject()->activeSelf())
        UIUtils::SetActive(dialog->gameObject(), true);
    if (GameButtonUI* first = _subsOfferLableButtons.begin()->second.get()) first->ClickButton();
}

void SubscriptionOfferClientController::UpdateLabelButtonsPanelVisibility() {
    SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    if (!dialog) return;
    // A single offer needs no strip to choose from, so the strip appears from two labels up.
    const bool visible = _subsOfferLableButtons.size() >= 2;
    engine::ScrollRect* strip = dialog->SubsOfferButtonsScroll.get();
    if (strip) strip->gameObject()->SetActive(visible);
    SubscriptionOfferPanel* panel = dialog->SubsOfferPanel.get();
    engine::RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    if (!rect) return;
    // Without the strip the top offset mirrors the bottom one: an offsetMin y of 20 gives an
    // offsetMax y of -20. With the strip shown, the top moves down by the strip's height instead,
    // so a strip 90 high gives -90. If the strip has no rectangle to measure, the mirrored value
    // stays.
    float top = -rect->offsetMin().y;
    if (visible) {
        const auto* stripRect = strip ? strip->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        top = stripRect ? -stripRect->rect().height : top;
    }
    rect->SetOffsetMax({rect->offsetMax().x, top});
}

void SubscriptionOfferClientController::SetupHeader(const SubscriptionOfferData& offer) {
    SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    SubscriptionOfferPanel* panel = dialog ? dialog->SubsOfferPanel.get() : nullptr;
    if (panel) SetSubsPanelText(panel->SubsOfferHeader, offer.LocalizationHeaderKey);
}

// ---- the available offer ----

void SubscriptionOfferClientController::SetupAvailableSubsOfferPanel(int32_t subsOfferId) {
    // Both guards come before any state changes, so a missing panel or an unknown offer leaves the
    // current offer and the panel on screen as they were.
    AvailableSubscriptionOfferPanel* panel = _availableSubsOfferPanel.get();
    if (!panel) {
        Log::Error(std::string(TYPE_NAME) + ": SubsOffers available panel is null");
        return;
    }
    const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(subsOfferId);
    if (!offer) return;
    // The comparison must precede the assignment below, or the offer would always look unchanged.
    // Returning from the step preview keeps the same id, so the panel then appears without the
    // forced animation and no second open event is sent to analytics. CloseSubsOffersDialog resets
    // the id to 0, which makes the next opening count as a change.
    _subsIsChanged = _currentSubsOfferId != subsOfferId;
    _currentSubsOfferId = subsOfferId;
    // Must run before this panel is shown and filled: it destroys the old reward cells and would
    // deactivate the panel if it were already active.
    CloseCurrentSubsOfferPanel();
    ShowSubsPanelObject(panel->gameObject(), _subsIsChanged);

    SetupHeader(*offer);
    SetSubsPanelText(panel->SubsOfferSubheader, offer->LocalizationSubheaderKey);
    SetSubsPanelText(panel->SubsOfferDescription, offer->LocalizationDescriptionKey);
    LoadPoster(*panel, offer->BackgroundImageKey);

    // An end of 0 or less hides and disables the timer. Otherwise Show takes the current time and
    // the time left, both in seconds: with now at 10000 ms and the end at 15500 ms it gets 10 and
    // 6. No callback is passed, so this panel does nothing of its own when the countdown ends.
    if (UITimer* lifetimer = panel->SubsOfferLifetimer.get()) {
        int64_t end = 0;
        _availableSubsOffersFinishDate.TryGetValue(subsOfferId, end);
        lifetimer->gameObject()->SetActive(end > 0);
        lifetimer->SetEnabled(end > 0);
        const int64_t now = GameUtilsCore::CurrentTime();
        if (end > 0)
            lifetimer->Show(now / 1000, SubsPanelSecondsLeft(end, now), nullptr,
                            LocalizationUtils::LocalizeText("sale_days_left"), "", false);
    }

    if (engine::RectTransform* content = panel->JointRewardContent.get(); content && panel->JointRewardContainerPref) {
        const std::vector<RewardContainerUI*> cells =
            SetupRewardContainers(offer->JointRewardId, panel->JointRewardContainerPref.get(), content);
        // A lone reward is fitted into its parent, and the flow layout is switched off so that the
        // two do not both size the cell. With several cells, or none, the flow layout is switched
        // on again, as an earlier offer may have left it off.
        if (cells.size() == 1)
            if (auto* fitter = cells.front()->gameObject()->GetComponent<engine::AspectRatioFitter>())
                fitter->SetAspectMode(engine::AspectRatioFitter::AspectMode::FitInParent);
        if (auto* flow = content->gameObject()->GetComponent<engine::FlowLayoutGroup>()) flow->SetEnabled(cells.size() != 1);
    }

    if (BuyButttonUI* buy = panel->SubsOfferBuyButton.get()) {
        auto data = std::make_shared<::OfferData>();
        data->PriceType = static_cast<PriceType>(offer->PriceType);
        data->Discount = offer->Discount;
        // PriceValue has two meanings: for INAPP it is the store product's id, for other price
        // types it is the amount, passed on as text.
        if (data->PriceType == PriceType::INAPP) data->ProductID = offer->PriceValue;
        else data->Price = std::to_string(offer->PriceValue);
        buy->Setup(data, "");
        // The offer id is read at the moment of the click, not captured, so the purchase follows
        // whatever offer is current then.
        ReplaceSubsPanelClick(buy, [weak = Weak()] {
            if (auto self = weak.lock()) self->OnBuySubsOfferButtonClick(self->_currentSubsOfferId);
        });
    }
    // Opens the steps as a preview: not bought, so nothing can be claimed, and with no scrolling
    // to a current step.
    ReplaceSubsPanelClick(panel->SubsOfferStepsPanelButton.get(), [weak = Weak()] {
        if (auto self = weak.lock()) self->SetupActiveSubsOfferStepsPanel(self->_currentSubsOfferId, false, false);
    });

    if (_subsIsChanged)
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance()) analytics->OnSubscriptionOfferOpen(subsOfferId);
    // Back to true because the steps button above opens the preview without comparing ids; the
    // flag left here decides how that panel appears.
    _subsIsChanged = true;
}

// Loads the poster asynchronously. The poster is hidden when there is no loader, no image key, or
// the loader is inactive, since the download runs as a coroutine on the loader itself.
void SubscriptionOfferClientController::LoadPoster(AvailableSubscriptionOfferPanel& panel, const std::string& imageKey) {
    engine::Image* poster = panel.SubsOfferPoster.get();
    WebImageLoader* loader = panel.ImageLoader.get();
    if (!loader || imageKey.empty() || !loader->gameObject()->activeInHierarchy()) {
        if (poster) poster->gameObject()->SetActive(false);
        return;
    }
    const engine::Ref<AvailableSubscriptionOfferPanel> panelRef(&panel);
    loader->StartCoroutine(loader->GetTexture(
        imageKey,
        [panelRef](engine::Texture2D* texture) {
            // The texture may arrive after the panel is gone, so the panel and its image are
            // resolved again here.
            AvailableSubscriptionOfferPanel* p = panelRef.get();
            engine::Image* image = p ? p->SubsOfferPoster.get() : nullptr;
            if (!image) return;
            if (!texture) {
                image->gameObject()->SetActive(false);
                return;
            }
            // The sprite covers the whole texture. Ownership passes to the panel, which keeps it
            // for as long as the image shows it and drops the previous one.
            p->SetPosterSprite(engine::Sprite::Create(
                texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0}));
            image->SetColor(p->ActivePosterColor);
            image->gameObject()->SetActive(true);
        },
        IMAGES_GROUP));
}

// ---- the steps ----

void SubscriptionOfferClientController::SetupActiveSubsOfferPanel(int32_t subsOfferId) {
    if (!_subsOfferStepsPanel) {
        Log::Error(std::string(TYPE_NAME) + ": SubsOffers steps panel is null");
        return;
    }
    // As in the available panel, the change is worked out before the id is overwritten. The flag
    // is used by the call below and then set back to true for openings that do not compare ids.
    _subsIsChanged = _currentSubsOfferId != subsOfferId;
    _currentSubsOfferId = subsOfferId;
    SetupActiveSubsOfferStepsPanel(subsOfferId, true, true);
    _subsIsChanged = true;
}

// Builds the step list for both uses: a bought offer with its progress, and a preview of an offer
// still for sale. Callers set _currentSubsOfferId to the same offer beforehand, because the header
// and SetupStepItem read that field rather than the argument.
void SubscriptionOfferClientController::SetupActiveSubsOfferStepsPanel(int32_t subsOfferId, bool bought,
                                                                       bool scrollToCurrent) {
    SubscriptionOfferStepsPanel* panel = _subsOfferStepsPanel.get();
    if (!panel) return;
    CloseCurrentSubsOfferPanel();
    ShowSubsPanelObject(panel->gameObject(), _subsIsChanged);
    if (const SubscriptionOfferData* offer = SubscriptionOffersDB::TryGet(_currentSubsOfferId)) SetupHeader(*offer);

    const auto steps = SubscriptionOfferItemsDB::Instance().GetItemsOfSubscriptionOffer(subsOfferId);
    engine::ScrollRect* scroll = panel->SubsOffersStepsScroll.get();
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    const SubsOfferStep* prefab = panel->SubsOfferStepPref.get();
    if (steps && prefab)
        for (size_t index = 0; index < steps->size(); ++index) {
            const auto* row = (*steps)[index];
            SubsOfferStep* item = UtilitesScene::InstatiateAndParent(
                prefab, content ? content->transform() : panel->transform(), true);
            // Stored before it is set up, because the step's timer callback finds the item by its
            // index in this vector. Step numbers start at 1, so step 3 sits at index 2.
            _subsOfferStepItems.emplace_back(item);
            // A null row is passed as reward 0, for which SetupStepItem creates no reward cells,
            // so the numbering of later steps does not shift.
            SetupStepItem(*item, static_cast<int32_t>(index) + 1, row ? row->ItemRewardId : 0, bought);
        }
    // SetupStepItem fills this field while handling the next step to claim, so it can be read only
    // after the loop. It stays empty when every step is claimed.
    if (GameButtonUI* getReward = panel->GetRewardButton.get()) getReward->gameObject()->SetActive(bought);

    // The last claimed number is also the index of the next step: after claiming step 2, index 2
    // holds step 3. When all steps are claimed the index equals the size, and no scrolling is
    // started.
    const int32_t last = _activeSubsOffersLastRecievedStepNumber.GetValueOrDefault(subsOfferId, 0);
    if (scrollToCurrent && last >= 0 && static_cast<size_t>(last) < _subsOfferStepItems.size())
        panel->StartCoroutine(ScrollSubsOfferStepToCentre(engine::Ref<engine::ScrollRect>(scroll), _subsOfferStepItems[last]));
    panel->StartCoroutine(WatchSubsOfferBottomGradient(engine::Ref<engine::ScrollRect>(scroll), panel->BottomGradient));
    SetupHideStepsButton(!bought);
}

// Places a step in one of three states by comparing it with the last claimed number. With 2
// claimed, steps 1 and 2 are shown as claimed, step 3 counts down to its claim, and step 4 onwards
// is in progress. A preview skips the states altogether. The step's own button starts disabled in
// every case.
void SubscriptionOfferClientController::SetupStepItem(SubsOfferStep& item, int32_t stepNumber, int32_t rewardId,
                                                      bool bought) {
    if (engine::Text* label = item.StepNumberLabel.get())
        label->SetText(LocalizationUtils::LocalizeText("subsoffer_step_number_text_" + std::to_string(stepNumber)));
    if (GameButtonUI* button = item.GetRewardButton.get()) button->SetEnabled(false, true);
    if (engine::RectTransform* rewards = item.StepRewardContent.get(); rewards && rewardId != 0) {
        const SubsOfferStep* prefab = _subsOfferStepsPanel ? _subsOfferStepsPanel->SubsOfferStepPref.get() : nullptr;
        const RewardContainerUI* cell = prefab ? prefab->StepRewardPref.get() : item.StepRewardPref.get();
        if (cell) SetupRewardContainers(rewardId, cell, rewards);
    }
    UITimer* timer = item.RewardCooldownTimer.get();
    if (!bought) {
        if (timer) timer->gameObject()->SetActive(false);
        // With the timer hidden in a preview, the rewards take its place; for a bought offer they
        // go to their own anchor instead.
        MoveSubsPanelContent(item.StepRewardContent.get(), timer);
        return;
    }
    MoveSubsPanelContent(item.StepRewardContent.get(), item.RewardContentAnchor.get());
    if (timer) timer->gameObject()->SetActive(true);
    // An offer with no progress recorded counts as 0 claimed, which makes step 1 the next one.
    const int32_t last = _activeSubsOffersLastRecievedStepNumber.GetValueOrDefault(_currentSubsOfferId, 0);
    if (stepNumber <= last) {
        if (timer) {
            timer->SetColor(item.InactiveStepStatusColor);
            timer->SetEnabled(false);
            timer->SetText(LocalizationUtils::LocalizeText("claimed_status_text"));
        }
        if (engine::CanvasGroup* group = item.StepCanvasGroup.get()) group->alpha = item.RecievedStepTransparency;
        if (engine::Image* image = item.StepBackgoundImage.get()) image->SetColor(item.InactiveStepBackgroundColor);
        if (engine::Image* image = item.LableBackgoundImage.get()) image->SetColor(item.InactiveStepBackgroundColor);
        return;
    }
    if (stepNumber == last + 1) {
        if (GameButtonUI* button = item.GetRewardButton.get()) {
            // This step's button becomes the panel's claim button. It gets no handler yet:
            // SetupGetNextRewardButton attaches the claim once the date is reached.
            ReplaceSubsPanelClick(button, nullptr);
            if (_subsOfferStepsPanel) _subsOfferStepsPanel->GetRewardButton = engine::Ref<GameButtonUI>(button);
        }
        if (!timer) return;
        timer->SetColor(item.ActiveStepStatusColor);
        timer->SetEnabled(true);
        const int64_t now = GameUtilsCore::CurrentTime();
        // Without a recorded date the current time stands in, which leaves 0 seconds to wait.
        const int64_t next = _activeSubsOffersFinishCooldownDate.GetValueOrDefault(_currentSubsOfferId, now);
        timer->Show(now / 1000, SubsPanelSecondsLeft(next, now),
                    [weak = Weak(), last] {
                        auto self = weak.lock();
                        // The list may have been cleared or rebuilt since the timer started, so
                        // the captured index is checked again before use.
                        if (!self || last < 0 || static_cast<size_t>(last) >= self->_subsOfferStepItems.size()) return;
                        if (SubsOfferStep* step = self->_subsOfferStepItems[last].get())
                            if (UITimer* t = step->RewardCooldownTimer.get())
                                t->SetText(LocalizationUtils::LocalizeText("ready_status_text"));
                        self->SetupGetNextRewardButton();
                    },
                    LocalizationUtils::LocalizeText("sale_days_left"), "", false);
        return;
    }
    if (timer) {
        timer->SetColor(item.InactiveStepStatusColor);
        timer->SetEnabled(false);
        timer->SetText(LocalizationUtils::LocalizeText("in_progress_status_text"));
    }
}

// The hide button belongs to the preview and leads back to the same offer's sale panel. Its click
// is detached whenever it is not shown.
void SubscriptionOfferClientController::SetupHideStepsButton(bool visible) {
    SubscriptionOfferStepsPanel* panel = _subsOfferStepsPanel.get();
    GameButtonUI* hide = panel ? panel->HideStepsPanelButton.get() : nullptr;
    if (hide) {
        hide->gameObject()->SetActive(visible);
        ReplaceSubsPanelClick(hide, visible ? std::function<void()>([weak = Weak()] {
            if (auto self = weak.lock()) self->SetupAvailableSubsOfferPanel(self->_currentSubsOfferId);
        })
                                            : nullptr);
    }
    SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    // Only one way out is offered at a time: the dialog's close button is hidden while the hide
    // button is shown. If the panel has no hide button, the close button stays, so the dialog can
    // still be left.
    if (GameButtonUI* close = dialog ? dialog->CloseButton.get() : nullptr)
        close->gameObject()->SetActive(!hide || !hide->gameObject()->activeSelf());
}

// Decides whether the next step can be claimed now. It needs both the progress and the date of the
// current offer; if either is missing it logs an error and leaves the button untouched.
void SubscriptionOfferClientController::SetupGetNextRewardButton() {
    int64_t next = 0;
    if (!_activeSubsOffersLastRecievedStepNumber.ContainsKey(_currentSubsOfferId) ||
        !_activeSubsOffersFinishCooldownDate.TryGetValue(_currentSubsOfferId, next)) {
        Log::Error(std::string(TYPE_NAME) + ": last recieved rewards dictionaries don't contain subsoffer " +
                   std::to_string(_currentSubsOfferId));
        return;
    }
    SubscriptionOfferStepsPanel* panel = _subsOfferStepsPanel.get();
    GameButtonUI* button = panel ? panel->GetRewardButton.get() : nullptr;
    if (!button) {
        Log::Error(std::string(TYPE_NAME) + ": subscription offers steps panel is null");
        return;
    }
    // Detached before the date is checked, so a button that is not ready holds no claim handler.
    ReplaceSubsPanelClick(button, nullptr);
    // The claim opens one second early: for a date of 10000 ms it is still disabled at 8999 and
    // enabled from 9000.
    if (GameUtilsCore::CurrentTime() + SECONDS_TIMER_THRESHOLD < next) {
        button->SetEnabled(false, true);
        return;
    }
    button->SetEnabled(true, true);
    ReplaceSubsPanelClick(button, [weak = Weak()] {
        if (auto self = weak.lock()) self->GetStepReward();
    });
}

// Creates one cell per reward entry and returns them in order, so the caller can choose a layout
// by their number. The pointers do not own the cells, which are destroyed with the container's
// children. The result is empty if the account, the template or the container is missing.
std::vector<RewardContainerUI*> SubscriptionOfferClientController::SetupRewardContainers(
    int32_t rewardId, const RewardContainerUI* cellTemplate, engine::RectTransform* container) {
    std::vector<RewardContainerUI*> cells;
    if (!_account || !cellTemplate || !container) return cells;
    const auto ordered = GameUtilsAccount::GetOrderedReward(rewardId, *_account, nullptr, true);
    korv::Dictionary<int32_t, RewardContainerUI*> cardCells;
    for (const RewardData& entry : ordered.OrderedRewards) {
        RewardContainerUI* shown = nullptr;
        // Repeats of the same card share one cell, whose amount grows by 1 for each further entry:
        // a cell showing 1 reads 3 after two repeats. Other reward types get a cell per entry.
        if (entry.RewardType == RewardType::SpecificCard && cardCells.TryGetValue(entry.Value, shown)) {
            shown->SetAmount(shown->Amount() + 1, true);
            continue;
        }
        RewardContainerUI* cell = UtilitesScene::InstatiateAndParent(cellTemplate, container->transform(), true);
        cell->SetupByReward(entry.Value, entry.Amount, entry.RewardType);
        cells.push_back(cell);
        if (entry.RewardType == RewardType::SpecificCard) cardCells.Add(entry.Value, cell);
        if (cell->GetCardUI()) cell->StartCoroutine(SpaceSubsOfferCardLevels(engine::Ref<RewardContainerUI>(cell)));
    }
    return cells;
}

// ---- closing ----

void SubscriptionOfferClientController::CloseCurrentSubsOfferPanel() {
    // Nothing is cleaned up while the dialog is hidden, so this has to run before the dialog is
    // deactivated.
    if (!IsDialogShown()) return;
    if (AvailableSubscriptionOfferPanel* panel = _availableSubsOfferPanel.get(); panel && panel->gameObject()->activeSelf()) {
        ReplaceSubsPanelClick(panel->SubsOfferBuyButton.get(), nullptr);
        ReplaceSubsPanelClick(panel->SubsOfferStepsPanelButton.get(), nullptr);
        // The cells are created anew at every setup, so leftovers would pile up beside the next
        // offer's rewards.
        if (engine::RectTransform* content = panel->JointRewardContent.get()) UtilitesScene::DestroyChildren(content->transform());
        panel->gameObject()->SetActive(false);
    }
    if (SubscriptionOfferStepsPanel* panel = _subsOfferStepsPanel.get(); panel && panel->gameObject()->activeSelf()) {
        // The steps are destroyed before the list that refers to them is cleared. The claim button
        // belongs to one of these steps, so the panel's reference to it is dropped as well.
        for (const engine::Ref<SubsOfferStep>& item : _subsOfferStepItems)
            if (SubsOfferStep* step = item.get()) engine::World::Current().Destroy(step->gameObject());
        if (engine::ScrollRect* scroll = panel->SubsOffersStepsScroll.get()) scroll->onValueChanged.RemoveAllListeners();
        _subsOfferStepItems.clear();
        panel->GetRewardButton = {};
        panel->gameObject()->SetActive(false);
    }
    // SetupHideStepsButton may have hidden the close button for a preview, so it is brought back
    // for whichever panel comes next.
    if (SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get())
        if (GameButtonUI* close = dialog->CloseButton.get()) close->gameObject()->SetActive(true);
}

// Emptying the dictionary matters as much as destroying the buttons: InstantiateSubsButton would
// otherwise find the old ids and make no new labels.
void SubscriptionOfferClientController::DestroyLabelButtons() {
    for (const auto& [id, label] : _subsOfferLableButtons)
        if (GameButtonUI* button = label.get()) {
            if (button->Button()) button->Button()->onClick.RemoveAllListeners();
            engine::World::Current().Destroy(button->gameObject());
        }
    _subsOfferLableButtons = {};
}

// The panel is closed while the dialog is still active, because CloseCurrentSubsOfferPanel returns
// at once when the dialog is hidden. Clearing the id makes the next opening count as a change of
// offer.
void SubscriptionOfferClientController::CloseSubsOffersDialog() {
    _currentSubsOfferId = 0;
    DestroyLabelButtons();
    SubscriptionOffersDialog* dialog = _subscriptionOffersDialog.get();
    if (dialog) ReplaceSubsPanelClick(dialog->CloseButton.get(), nullptr);
    CloseCurrentSubsOfferPanel();
    if (dialog) UIUtils::SetActive(dialog->gameObject(), false);
}

}  // namespace KorvaneCommon::UI
