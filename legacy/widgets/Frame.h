#pragma once
// The older window frame that lobby screens put around their content:
// corners and a top centre to attach objects to (the top centre carries the
// tween that opens the frame), up to three frame buttons, the cash panel,
// look variants, a shop button and a help button whose attention animation
// runs until the first help click on a frame of that object name (the
// preference "<object name>_help_seen").

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class Transform;
class UILabel;
class UIPanel;
class UIWidget;
}  // namespace korv::engine

class ButtonReference;

class Frame : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    using Objects = std::vector<Ref<korv::engine::GameObject>>;
    struct CashLabelsSet {
        // Label k shows cash slot k (credits, parts, energy, PvP tokens, gold).
        std::vector<Ref<korv::engine::UILabel>> cashLabels;
    };
    static void RegisterType();

    Ref<korv::engine::Transform> topCeneter;
    Ref<ButtonReference> leftButton, leftButton2, rightButton;
    Ref<korv::engine::UIWidget> background;
    Ref<korv::engine::UIPanel> panel;
    std::vector<Ref<korv::engine::Transform>> corners;
    Ref<korv::engine::GameObject> cashOverlay;
    std::vector<CashLabelsSet> cashLabelsSets;
    Objects variant2ToEnable, variant2ToDisable, variant3ToEnable, variant3ToDisable;
    Objects variant4ToEnable, variant4ToDisable, variant5ToEnable, variant5ToDisable;
    Ref<korv::engine::GameObject> hexBorder, shopButton, helpButton;

    // A child of the corner at local zero, no rotation, scale one; nothing for an index outside the corners.
    void AttachToCorner(int index, korv::engine::GameObject* obj);
    void AttachToCenter(korv::engine::GameObject* obj);
    void AttachToPanel(korv::engine::GameObject* obj);
    // Appends the callback to the finish callbacks of the top centre's tween.
    void AddOnFinishedListener(korv::engine::Behaviour* listener, const std::string& method);
    void SetLeftButtonListener(korv::engine::GameObject* listener, const std::string& method);
    void SetLeftButtonListener2(korv::engine::GameObject* listener, const std::string& method);
    void SetRightButtonListener(korv::engine::GameObject* listener, const std::string& method);
    // The reference's target and function, then its object on: the target reaches
    // its button only when the reference makes the button after this call.
    void SetButtonClickListenert(ButtonReference* button, korv::engine::GameObject* listener, const std::string& method);
    void SetBackgroundAlpha(float alpha);
    void SetBackgroundVisible(bool visible);
    void SwitchToVariant2();
    void SwitchToVariant3();
    void SwitchToVariant4();
    void SwitchToVariant5();
    void ShowCashPanel();
    void UpdateCash(bool withEffect);
    void SetShopButtonVisible(bool visible);
    void SetHelpButtonVisible(bool visible);
    void SetHexBorderVisible(bool visible);
    void ShowHelpButton(std::function<void()> callback);
    // The targets of the frame's shop and help buttons.
    void OnShopClick() {}
    void OnHelpClick();
    std::string HelpSeenKey() const;

private:
    void SwitchToVariant(const Objects& toEnable, const Objects& toDisable);
    // The object of the first tween in the help button's tree, or null.
    korv::engine::GameObject* AttentionAnimation() const;

    std::function<void()> _helpButtonCallback;
};
