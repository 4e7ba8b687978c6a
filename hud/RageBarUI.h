#pragma once
// The HUD's rage bar for the player's main hero: a slider from 0 to 100 that
// eases to each new value through the smooth value on its object, a percent
// label, a head icon and a fire mark that change at full rage, a "+N" gain
// label, and an auto-hide after a delay (on real time) when it was shown
// outside the player's own turn. The tutorial can keep it hidden. Parts left
// unset on the template are skipped. Registered as
// "KorvaneCommon.UI.RageBarUI": the older toolkit's bar holds the plain name.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/maths/Color.h"

class SmoothValue;

namespace korv::engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class RageBarUI : public korv::engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "KorvaneCommon.UI.RageBarUI";
    static constexpr float FULL_RAGE = 100;

    static void RegisterType();

    // ---- set on the template ----
    korv::engine::Ref<korv::engine::Text> _ragePercent;
    korv::engine::Ref<korv::engine::Slider> _rageSlider;
    korv::engine::Ref<korv::engine::Text> _ragePlus;
    // Kept for the template; the bar does not use them.
    korv::engine::Color _firstFillColor = korv::engine::Color::white();
    korv::engine::Color _fillColor = korv::engine::Color::white();
    // The fill's colour from full rage on (it stays after the rage falls).
    korv::engine::Color _fullFillColor{1, 0.35f, 0.1f, 1};
    korv::engine::Ref<korv::engine::Image> _fill;
    // The head icon and its two sprites (resource paths).
    korv::engine::Ref<korv::engine::Image> _rageHeadIcon;
    std::string _rageHeadSprite;
    std::string _fullRageHeadSprite;
    float _autoHideDelay = 2;
    korv::engine::Ref<korv::engine::GameObject> _rageFire;
    bool _mustBeHidden = false;
    bool _percentsTextIsHidden = false;
    korv::engine::Ref<korv::engine::GameObject> _topFillingHighlight;

    // Run-time: the last whole rage given to the gain label.
    int oldRage = 0;

    void Awake() override;
    void Update() override;

    // Eases to the value (not forced, with a smooth value), else jumps there.
    void SetRageProgress(float rage, bool force);
    // Nothing while it must be hidden; otherwise shows, arms or disarms the auto-hide and restarts its timer.
    void Show(bool autoHide);
    // Hides and disarms the auto-hide; `withAnim` changes nothing.
    void Hide(bool withAnim);
    bool IsVisible() const;
    void SetCustomFillDuration(float duration);
    void RestoreFillDuration();
    // The slider's value and the top highlight; the colour is not used.
    void SetFillPercent(korv::engine::Color fillColor, float percent);
    // "+N" for a gain in whole rage since the last call.
    void ShowRagePlusEffect(float rage);
    void SetRageFireVisible(bool visible);
    // Runs on every eased value of full rage or more.
    void SetOnMaxPercentReachCallback(std::function<void()> onMaxPercentReach);
    // Every eased value.
    void OnValueChange(float value);
    // Clip events: the end of the hide, the end of the gain label.
    void OnHideFinish();
    void OnRagePlusHide();

    bool MustBeHidden() const { return _mustBeHidden; }
    void SetMustBeHidden(bool value) { _mustBeHidden = value; }

    // State, for tests.
    bool IsAutoHideArmed() const { return _autoHide; }
    SmoothValue* GetSmoothValue() const;
    float DefaultDuration() const { return _defaultDuration; }

private:
    bool _autoHide = false;
    float _timer = 0;
    korv::engine::Ref<SmoothValue> _smoothValue;
    float _defaultDuration = 0;
    std::function<void()> _onMaxPercentReachCallback;
};

}  // namespace KorvaneCommon::UI
