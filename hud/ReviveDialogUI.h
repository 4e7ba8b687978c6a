#pragma once
// The revive offer of the battle screen: its price, how much of the revive
// currency the player has, and a hint that depends on whether the revive can
// be used once (campaign) or again (challenges). Its confirm button is wired
// to the battle screen's revive handler by the scene data.

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace KorvaneCommon::UI {

class ReviveDialogUI : public korv::engine::Behaviour {
public:
    template <class T>
    using Ref = korv::engine::Ref<T>;
    static void RegisterType();
    static constexpr const char* HINT_CAMPAIGN_KEY = "dialog_text_revive_hint_campaign";
    static constexpr const char* HINT_CHALLENGES_KEY = "dialog_text_revive_hint_challenges";

    Ref<korv::engine::Text> _runesCountLabel;
    // Not used.
    Ref<korv::engine::Text> _reviveOfferLabel;
    Ref<korv::engine::Text> _reviveHintLabel;
    Ref<korv::engine::Text> _priceLabel;
    Ref<korv::engine::Button> _confirmButton;

    // Fills the labels, shows the dialog and lists it with the back key as an open pop-up.
    void Show(bool singleUse);
    void Close();
};

}  // namespace KorvaneCommon::UI
