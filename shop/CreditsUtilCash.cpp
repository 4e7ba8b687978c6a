// CreditsUtil: the message of cash received.

#include "core/LocalizationUtils.h"
#include "core/UtilitesCore.h"
#include "shop/CreditsUtil.h"
#include "ui/MessageBox.h"

// The text is localised here and goes to the box with false as first argument, while calls that
// hand over bare keys pass true.
void CreditsUtil::ShowCashReceivedMessage(const std::vector<int32_t>& cash, const std::string& messageKey,
                                          const std::optional<std::string>& okButtonKey, std::function<void()> okAction) {
    using KorvaneCommon::UI::MessageBox;
    const std::string okText = okButtonKey ? LocalizationUtils::LocalizeText(*okButtonKey) : "";
    const std::string text = LocalizationUtils::LocalizeText(messageKey) + " " + UtilitesCore::CashToString(cash);
    // An empty okAction becomes nullptr, so MakeAction never wraps a closure that has nothing to
    // run.
    MessageBox::ShowMessage(false, text, okText, okAction ? KorvaneCommon::UI::MakeAction(std::move(okAction)) : nullptr,
                            "", nullptr, "", nullptr);
}
