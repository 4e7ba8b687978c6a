#pragma once
// The lobby's promo codes: the input window, the check of a typed code, and
// its redemption, whose reward is granted and shown on the rewards screen.
// Codes also come from the gift-box game and from "promo_code_" links.

#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "shell/SceneSingleton.h"

namespace korv::engine {
class GameObject;
class InputField;
}  // namespace korv::engine

namespace KorvaneServer::Operations {
class AbstractResponse;
}

namespace KorvaneCommon::UI {

class RewardsScreenUI;

class PromoCodeManager : public SceneSingleton<PromoCodeManager> {
public:
    static constexpr const char* SINGLETON_NAME = "PromoCodeManager";
    static constexpr size_t MIN_CODE_LENGTH = 8;
    static void RegisterType();

    korv::engine::Ref<korv::engine::InputField> promoCodeInput;
    korv::engine::Ref<korv::engine::GameObject> promoCodeDialog;
    korv::engine::Ref<RewardsScreenUI> rewardsScreen;

    void OnPromoCodeClick();
    void OnPromoCodeSubmitClick();
    void OnCancelPromoCodeClick();
    // Sends the code as it is; the callback runs when the answer comes.
    void SubmitPromoCode(const std::string& promoCode, std::function<void()> callback);
    void OnRedeemPromoCodeResponse(std::shared_ptr<KorvaneServer::Operations::AbstractResponse> reply);
    void CloseRewardsScreen();

private:
    std::function<void()> _callback;
};

}  // namespace KorvaneCommon::UI
