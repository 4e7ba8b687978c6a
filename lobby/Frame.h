#pragma once
// A lobby screen's window frame: the account's currency labels (energy and
// PvP tokens are never shown), the shop and help buttons (help only until it
// has been used once per frame name), two side buttons, anchors for the
// screen's own decorations and the timed special-message widgets, one laid
// out for wide screens and an optional one for narrow ones.

#include <functional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "lobby/SwitchableScreenTypes.h"

namespace korv::engine {
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class SpecialMessage;

enum class FrameCorners : int32_t { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

class Frame : public korv::engine::Behaviour {
public:
    struct CashLabelsSet {
        // Label i shows cash slot i (credits, parts, energy, PvP tokens, gold).
        std::vector<korv::engine::Ref<korv::engine::Text>> cashLabels;
    };
    using AnimationFinished = std::function<void()>;

    static void RegisterType();

    korv::engine::Ref<korv::engine::Transform> _topCeneterContainer;
    korv::engine::Ref<korv::engine::Button> _leftButton;
    korv::engine::Ref<korv::engine::Button> _rightButton;
    korv::engine::Ref<korv::engine::CanvasGroup> _background;
    korv::engine::Ref<korv::engine::Transform> _panelTransform;
    korv::engine::Ref<korv::engine::Transform> _topLeftCorner;
    korv::engine::Ref<korv::engine::Transform> _topRightCorner;
    korv::engine::Ref<korv::engine::Transform> _bottomLeftCorner;
    korv::engine::Ref<korv::engine::Transform> _bottomRightCorner;
    korv::engine::Ref<korv::engine::GameObject> _cashOverlay;
    std::vector<CashLabelsSet> _cashLabelsSets;
    korv::engine::Ref<korv::engine::GameObject> _hexBorder;
    korv::engine::Ref<korv::engine::GameObject> _shopButton;
    korv::engine::Ref<korv::engine::GameObject> _helpButton;
    korv::engine::Ref<SpecialMessage> _specialMessage;
    korv::engine::Ref<SpecialMessage> _specialMessageNarrow;
    korv::engine::Ref<korv::engine::CanvasGroup> _canvasGroup;

    korv::engine::Button* LeftButton() const;
    korv::engine::Button* RightButton() const;
    // The narrow widget on a narrow screen (aspect below 1.6), else the wide one.
    SpecialMessage* GetSpecialMessage() const;

    // Types both widgets and hides them; without a narrow one the wide one takes its place.
    void SetupSpecialMessages(SwitchableScreenTypes type);
    void ShowCashPanel();
    void UpdateCash();
    // Offers the help button until it has been used once (per frame object name).
    void ShowHelpButton(std::function<void()> callback);
    void OnHelpClick();
    // The shop button: opens the lobby's shop with that source (nothing outside the lobby).
    void OnShopClick(const std::string& source);
    void SetShopButtonVisible(bool visible);
    void SetHelpButtonVisible(bool visible);
    void SetBackgroundVisible(bool visible);
    void SetBackgroundAlpha(float alpha);
    void TogglePanelInteractivity(bool interactable);
    void AttachToCorner(FrameCorners corner, korv::engine::GameObject* object);
    void AttachToCenter(korv::engine::GameObject* object);
    void AttachToPanel(korv::engine::GameObject* object);
    // The end event of the show animation.
    void AnimationFinish();

    korv::ListenerId AddOnAnimationFinished(AnimationFinished handler) { return OnAnimationFinished.Add(std::move(handler)); }
    void RemoveOnAnimationFinished(korv::ListenerId id) { OnAnimationFinished.Remove(id); }
    size_t AnimationFinishedSubscribers() const { return OnAnimationFinished.Count(); }

    // The preference that remembers the help button was used.
    std::string HelpSeenKey() const;

private:
    korv::Event<> OnAnimationFinished;
    std::function<void()> _helpButtonCallback;
};

}  // namespace KorvaneCommon::UI
