#pragma once
// A tween of the alpha of its object's material colour "Main Color", on the
// older toolkit's tween base: each sample sets the alpha to from + factor ×
// (to - from). The material is the renderer's own instance, looked up on
// first use; without one every look-up logs an error and nothing changes.

#include "engine/oldui/OldTweens.h"
#include "engine/render/Material.h"

class AnimAdditiveTweenAlpha : public korv::engine::UITweener {
public:
    static constexpr const char* TYPE_NAME = "AnimAdditiveTweenAlpha";
    static constexpr const char* COLOR_NAME = "Main Color";

    float from = 1;
    float to = 1;

    static void RegisterType();

    // Starts a tween of this kind on go from its current alpha to `alpha`; with
    // a duration at or below 0 the end value is applied at once and the tween left disabled.
    static AnimAdditiveTweenAlpha* Begin(korv::engine::GameObject* go, float duration, float alpha);

    korv::engine::Material* GetMaterial();
    float value();
    void SetValue(float alpha);

    virtual void SetStartToCurrentValue() { from = value(); }
    virtual void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    korv::engine::Ref<korv::engine::Material> _material;
};
