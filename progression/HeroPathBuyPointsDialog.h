#pragma once
// Sells hero path points for real money through the in-app row the game
// parameters name: prepared once (its offer on the buy button, the text of the
// points and the price), shown on every call; a completed purchase refreshes
// the map's balances.

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class Text;
}
class BuyButttonUI;

namespace KorvaneCommon::UI {

class HeroPathBuyPointsDialog : public korv::engine::Behaviour {
public:
    static void RegisterType();

    void Show();
    // Buys the product at once (no question is asked).
    void AskBuyConfirmation();
    void Hide();
    bool IsInitialized() const { return _isInitialized; }
    int32_t PointsCount() const { return _pointsCount; }

    // Text with its escape sequences (a backslash and n, t, r, a quote or a backslash) made characters.
    static std::string Unescape(const std::string& text);

    // Set in the scene.
    korv::engine::Ref<korv::engine::Text> _rewardText;
    korv::engine::Ref<BuyButttonUI> _buyButton;

private:
    bool _isInitialized = false;
    int32_t _pointsCount = 0;
};

}  // namespace KorvaneCommon::UI
