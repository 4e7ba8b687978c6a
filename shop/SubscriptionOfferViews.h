#pragma once
// The subscription offers' views in the lobby: the lobby button, the dialog
// with its strip of label buttons, the offer panel holding the available
// offer's panel and the steps panel, and one step item. They only hold what
// the layout sets; SubscriptionOfferClientController fills and wires them.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"
#include "engine/render/Texture.h"

class BuyButttonUI;
class WebImageLoader;

namespace korv::engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class GameButtonUI;
class RewardContainerUI;
class UITimer;

class SubscriptionOfferLobbyButton : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<GameButtonUI> GameButton;
    korv::engine::Ref<UITimer> ClosestAvailableSubsOfferEndingTimer;
    // Never started: it keeps the state the layout gives it.
    korv::engine::Ref<UITimer> ClosestActiveSubsOfferRewardTimer;
    korv::engine::Ref<korv::engine::Text> Label;
};

class AvailableSubscriptionOfferPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> SubsOfferSubheader;
    korv::engine::Ref<korv::engine::Text> SubsOfferDescription;
    korv::engine::Ref<korv::engine::Image> SubsOfferPoster;
    korv::engine::Ref<UITimer> SubsOfferLifetimer;
    korv::engine::Ref<korv::engine::RectTransform> JointRewardContent;
    korv::engine::Ref<BuyButttonUI> SubsOfferBuyButton;
    korv::engine::Ref<GameButtonUI> SubsOfferStepsPanelButton;
    korv::engine::Ref<RewardContainerUI> JointRewardContainerPref;
    korv::engine::Ref<WebImageLoader> ImageLoader;
    korv::engine::Color ActivePosterColor = korv::engine::Color::white();

    // The poster's sprite, kept while it is shown.
    void SetPosterSprite(std::unique_ptr<korv::engine::Sprite> sprite);

private:
    std::unique_ptr<korv::engine::Sprite> _posterSprite;
};

class SubsOfferStep : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::CanvasGroup> StepCanvasGroup;
    korv::engine::Ref<UITimer> RewardCooldownTimer;
    korv::engine::Ref<korv::engine::RectTransform> StepRewardContent;
    korv::engine::Ref<korv::engine::RectTransform> RewardContentAnchor;
    korv::engine::Ref<korv::engine::Text> StepNumberLabel;
    korv::engine::Ref<RewardContainerUI> StepRewardPref;
    korv::engine::Ref<GameButtonUI> GetRewardButton;
    korv::engine::Ref<korv::engine::Image> LableBackgoundImage;
    korv::engine::Ref<korv::engine::Image> StepBackgoundImage;
    korv::engine::Color ActiveStepStatusColor = korv::engine::Color::white();
    korv::engine::Color InactiveStepStatusColor = korv::engine::Color::white();
    korv::engine::Color InactiveStepBackgroundColor = korv::engine::Color::white();
    float RecievedStepTransparency = 1;

    // Looked up on first use and remembered.
    korv::engine::RectTransform* RectTransform();

private:
    korv::engine::RectTransform* _rectTransform = nullptr;
};

class SubscriptionOfferStepsPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::ScrollRect> SubsOffersStepsScroll;
    korv::engine::Ref<SubsOfferStep> SubsOfferStepPref;
    korv::engine::Ref<GameButtonUI> HideStepsPanelButton;
    korv::engine::Ref<korv::engine::GameObject> BottomGradient;
    // The get-reward button of the step that can be claimed next, or none.
    korv::engine::Ref<GameButtonUI> GetRewardButton;
};

class SubscriptionOfferPanel : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<korv::engine::Text> SubsOfferHeader;
    korv::engine::Ref<AvailableSubscriptionOfferPanel> AvailableSubsOfferPanel;
    korv::engine::Ref<SubscriptionOfferStepsPanel> SubsOfferStepsPanel;

    // Its own rectangle, looked up when the object is made.
    korv::engine::RectTransform* RectTransform() const { return _rectTransform; }
    void Awake() override;

private:
    korv::engine::RectTransform* _rectTransform = nullptr;
};

class SubscriptionOffersDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::Ref<SubscriptionOfferPanel> SubsOfferPanel;
    korv::engine::Ref<korv::engine::ScrollRect> SubsOfferButtonsScroll;
    korv::engine::Ref<GameButtonUI> SubsOfferButtonPref;
    korv::engine::Ref<GameButtonUI> CloseButton;

    AvailableSubscriptionOfferPanel* AvailableSubsOfferPanel() const;
    SubscriptionOfferStepsPanel* SubsOfferStepsPanel() const;
};

struct SubscriptionOfferTypes {
    static void Register();
};

}  // namespace KorvaneCommon::UI
