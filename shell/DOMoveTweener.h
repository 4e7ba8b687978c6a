#pragma once
// Tweens the object's world X or Y coordinate after a delay. Asked while the
// object is inactive, it starts when the object is next enabled, or at once
// without the delay when told to.

#include "core/EnumNames.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/tween/Tween.h"
#include "shell/TweenerTweens.h"

class DOMoveTweener : public korv::engine::Behaviour {
public:
    KORV_NESTED_ENUM(TypeMove, int, MoveY = 0, MoveX = 1)

    float moveValue = 0;
    float duration = 1;
    int loops = -1;
    korv::engine::LoopType loopType = korv::engine::LoopType::Restart;
    korv::engine::Ease ease = korv::engine::Easing::kDefault;
    TypeMove typeMove = TypeMove::MoveY;
    float delay = 0;
    bool immediatlyIfDisabled = false;

    void OnEnable() override;
    void OnDestroy() override { _tweens.KillAll(); }
    void DOMove();
    bool IsMustMoveOnActivate() const { return _isMustMoveOnActivate; }

private:
    korv::engine::Routine DelayedMove();
    void Move();

    bool _isMustMoveOnActivate = false;
    TweenerTweens _tweens;
};
