/*
 * Hands out the installed lobby services, or a default set while none are installed. The default
 * set sends messages to the scene's message box and price checks to the shop; its cooldown
 * requests do nothing, so their callbacks never run.
 */
#include "shell/LobbyServices.h"

#include <utility>

#include "shop/CreditsUtil.h"
#include "ui/MessageBox.h"

namespace {

using KorvaneCommon::UI::MessageBox;

// A button without an action gets null, not a wrapper around an empty function.
KorvaneCommon::UI::UIAction ActionOf(ILobbyServices::Action action) {
    return action ? KorvaneCommon::UI::MakeAction(std::move(action)) : nullptr;
}

// The scene's message box and the shop's enough-cash check; nothing for the services whose layers do not exist yet.
class DefaultLobbyServices : public ILobbyServices {
public:
    void RequestUserCooldowns(CooldownCallback) override {}
    void FinishCooldown(const std::string&, const std::vector<int32_t>&, Action) override {}
    void ShowMessage(const std::string& text, const std::string& leftButton, const std::string& rightButton, Action onLeft,
                     Action onRight) override {
        MessageBox::ShowMessage(false, text, "", nullptr, leftButton, ActionOf(std::move(onLeft)), rightButton,
                                ActionOf(std::move(onRight)));
    }
    void HideMessage() override { MessageBox::HideMessage(); }
    void CheckEnoughCash(const std::vector<int32_t>& price, Action onEnough) override {
        // Captured by value, so the lambda does not depend on this call's parameter still
        // existing.
        CreditsUtil::CheckEnoughCash(price, [onEnough](CreditsUtil::Response) {
            if (onEnough) onEnough();
        });
    }
    void OnSurvivalCooldownCanceled() override {}
    void OnStubMissionClick() override {}
};

DefaultLobbyServices g_default;
ILobbyServices* g_current = nullptr;

}  // namespace

ILobbyServices& LobbyServices::Current() { return g_current ? *g_current : g_default; }

ILobbyServices* LobbyServices::SetCurrent(ILobbyServices* services) {
    // The pointer is not owned, so the services must outlive their installation; null selects the
    // default set again.
    return std::exchange(g_current, services);
}
