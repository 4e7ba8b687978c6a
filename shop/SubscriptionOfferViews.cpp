/*
 * Registers the subscription views with the engine's component system and holds the little
 * behaviour they have of their own. Each RegisterType ties field names to member pointers, and
 * SubscriptionOfferTypes::Register runs them all. The controller then works through those members:
 * it starts from the dialog, reaches the two inner panels through the dialog's offer panel, and
 * fills in the step items. Beyond that, the views only keep the poster's sprite alive and cache
 * their rectangles.
 */
#include "shop/SubscriptionOfferViews.h"

#include <utility>

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/RewardContainerUI.h"
#include "shell/WebImageLoader.h"
#include "shop/BuyButttonUI.h"
#include "ui/GameButtonUI.h"
#include "ui/UITimer.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

// The string is the name the engine is given for a field, separate from the C++ member: renaming
// the member does not rename the field.
void SubscriptionOfferLobbyButton::RegisterType() {
    engine::ComponentTypes::Register<SubscriptionOfferLobbyButton>("SubscriptionOfferLobbyButton")
        .Field("GameButton", &SubscriptionOfferLobbyButton::GameButton)
        .Field("ClosestAvailableSubsOfferEndingTimer", &SubscriptionOfferLobbyButton::ClosestAvailableSubsOfferEndingTimer)
        .Field("ClosestActiveSubsOfferRewardTimer", &SubscriptionOfferLobbyButton::ClosestActiveSubsOfferRewardTimer)
        .Field("Label", &SubscriptionOfferLobbyButton::Label);
}

void AvailableSubscriptionOfferPanel::RegisterType() {
    using P = AvailableSubscriptionOfferPanel;
    engine::ComponentTypes::Register<P>("AvailableSubscriptionOfferPanel")
        .Field("SubsOfferSubheader", &P::SubsOfferSubheader)
        .Field("SubsOfferDescription", &P::SubsOfferDescription)
        .Field("SubsOfferPoster", &P::SubsOfferPoster)
        .Field("SubsOfferLifetimer", &P::SubsOfferLifetimer)
        .Field("JointRewardContent", &P::JointRewardContent)
        .Field("SubsOfferBuyButton", &P::SubsOfferBuyButton)
        .Field("SubsOfferStepsPanelButton", &P::SubsOfferStepsPanelButton)
        .Field("JointRewardContainerPref", &P::JointRewardContainerPref)
        .Field("ImageLoader", &P::ImageLoader)
        .Field("ActivePosterColor", &P::ActivePosterColor);
}

// The image gets the new sprite before the old one is released by the move, so it does not point
// at a destroyed sprite in between. The image holds only a raw pointer; the panel owns the sprite.
// Passing null clears both.
void AvailableSubscriptionOfferPanel::SetPosterSprite(std::unique_ptr<engine::Sprite> sprite) {
    if (engine::Image* poster = SubsOfferPoster.get()) poster->overrideSprite = sprite.get();
    _posterSprite = std::move(sprite);
}

// The colours and the transparency are registered too, so the look of claimed, current and later
// steps is taken from the component's fields and not fixed in the controller.
void SubsOfferStep::RegisterType() {
    engine::ComponentTypes::Register<SubsOfferStep>("SubsOfferStep")
        .Field("StepCanvasGroup", &SubsOfferStep::StepCanvasGroup)
        .Field("RewardCooldownTimer", &SubsOfferStep::RewardCooldownTimer)
        .Field("StepRewardContent", &SubsOfferStep::StepRewardContent)
        .Field("RewardContentAnchor", &SubsOfferStep::RewardContentAnchor)
        .Field("StepNumberLabel", &SubsOfferStep::StepNumberLabel)
        .Field("StepRewardPref", &SubsOfferStep::StepRewardPref)
        .Field("GetRewardButton", &SubsOfferStep::GetRewardButton)
        .Field("LableBackgoundImage", &SubsOfferStep::LableBackgoundImage)
        .Field("StepBackgoundImage", &SubsOfferStep::StepBackgoundImage)
        .Field("ActiveStepStatusColor", &SubsOfferStep::ActiveStepStatusColor)
        .Field("InactiveStepStatusColor", &SubsOfferStep::InactiveStepStatusColor)
        .Field("InactiveStepBackgroundColor", &SubsOfferStep::InactiveStepBackgroundColor)
        .Field("RecievedStepTransparency", &SubsOfferStep::RecievedStepTransparency);
}

// Looked up on first use and then cached. If the object has no such component, the null result is
// not remembered and the next call looks again.
engine::RectTransform* SubsOfferStep::RectTransform() {
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    return _rectTransform;
}

void SubscriptionOfferStepsPanel::RegisterType() {
    using P = SubscriptionOfferStepsPanel;
    // GetRewardButton is not registered: the controller points it at the current step's button
    // while building the steps and clears it on closing.
    engine::ComponentTypes::Register<P>("SubscriptionOfferStepsPanel")
        .Field("SubsOffersStepsScroll", &P::SubsOffersStepsScroll)
        .Field("SubsOfferStepPref", &P::SubsOfferStepPref)
        .Field("HideStepsPanelButton", &P::HideStepsPanelButton)
        .Field("BottomGradient", &P::BottomGradient);
}

void SubscriptionOfferPanel::RegisterType() {
    engine::ComponentTypes::Register<SubscriptionOfferPanel>("SubscriptionOfferPanel")
        .Field("SubsOfferHeader", &SubscriptionOfferPanel::SubsOfferHeader)
        .Field("AvailableSubsOfferPanel", &SubscriptionOfferPanel::AvailableSubsOfferPanel)
        .Field("SubsOfferStepsPanel", &SubscriptionOfferPanel::SubsOfferStepsPanel);
}

// Caches the rectangle the controller resizes when the label strip appears or disappears.
void SubscriptionOfferPanel::Awake() { _rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void SubscriptionOffersDialog::RegisterType() {
    engine::ComponentTypes::Register<SubscriptionOffersDialog>("SubscriptionOffersDialog")
        .Field("SubsOfferPanel", &SubscriptionOffersDialog::SubsOfferPanel)
        .Field("SubsOfferButtonsScroll", &SubscriptionOffersDialog::SubsOfferButtonsScroll)
        .Field("SubsOfferButtonPref", &SubscriptionOffersDialog::SubsOfferButtonPref)
        .Field("CloseButton", &SubscriptionOffersDialog::CloseButton);
}

// The panel sits one level down, inside the dialog's offer panel. A missing link gives null, which
// the controller's setup reports as an error.
AvailableSubscriptionOfferPanel* SubscriptionOffersDialog::AvailableSubsOfferPanel() const {
    const SubscriptionOfferPanel* panel = SubsOfferPanel.get();
    return panel ? panel->AvailableSubsOfferPanel.get() : nullptr;
}

// Follows the same path as the available panel, with null for a missing link.
SubscriptionOfferStepsPanel* SubscriptionOffersDialog::SubsOfferStepsPanel() const {
    const SubscriptionOfferPanel* panel = SubsOfferPanel.get();
    return panel ? panel->SubsOfferStepsPanel.get() : nullptr;
}

// A new view type has to be added to this list as well, since its own RegisterType does nothing
// until it is called.
void SubscriptionOfferTypes::Register() {
    SubscriptionOfferLobbyButton::RegisterType();
    AvailableSubscriptionOfferPanel::RegisterType();
    SubsOfferStep::RegisterType();
    SubscriptionOfferStepsPanel::RegisterType();
    SubscriptionOfferPanel::RegisterType();
    SubscriptionOffersDialog::RegisterType();
}

}  // namespace KorvaneCommon::UI
