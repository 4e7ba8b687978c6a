#pragma once
// The older revive offer: the revive's price on its button, the player's
// revive currency and a hint for a single-use (campaign) or a challenge
// revive; listed with the back key as a popup while shown.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class UILabel;
}

class GameButtonUI;

class ReviveDialogUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();

    Ref<korv::engine::UILabel> runesCountLabel;
    // Not read by the dialog.
    Ref<korv::engine::UILabel> reviveOfferLabel;
    Ref<korv::engine::UILabel> reviveHintLabel;
    Ref<GameButtonUI> leftButton;

    void Show(bool singleUse);
    void Close();
};
