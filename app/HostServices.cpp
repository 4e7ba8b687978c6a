#include "app/HostServices.h"


namespace korv::app {

void HostOutput::Line(const std::string& text) {
    std::lock_guard<std::mutex> guard(lock_);
    out_ << text << std::endl;
}

void LogToOutput::Write(LogLevel level, const std::string& message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "log: ";
    out_.Line(prefix + message);
}

void LoggedMessageBox::Show(const std::string& text, const std::string& middleButton) {
    out_.Line("message box: " + text + " [" + middleButton + "]");
    box_.Show(text, middleButton);
}

void LoggedProgressDialog::Show(const std::string& text) {
    out_.Line("progress dialog: " + text);
    dialog_.Show(text);
}

void LoggedProgressDialog::Hide() {
    out_.Line("progress dialog hidden");
    dialog_.Hide();
}

void LoggedGameServices::Complete(const std::string& storeId, Answer answer) {
    out_.Line("game services: complete " + storeId + " (not signed in)");
    if (answer) answer(false);
}

void LoggedGameServices::SignOut() { out_.Line("game services: sign out"); }

void LoggedGameServices::ShowAchievements() { out_.Line("game services: achievements screen (not signed in)"); }

void LoggedGameServices::Increment(const std::string& storeId, int steps, Answer answer) {
    out_.Line("game services: increment " + storeId + " by " + std::to_string(steps) + " (not signed in)");
    if (answer) answer(false);
}

void LoggedAnalytics::Report(const std::string& text) { out_.Line("analytics: " + text); }

void LoggedAnalytics::OnIntroAction(bool play, float percent, const std::optional<std::string>& error) {
    Report(std::string("intro ") + (play ? "started" : "ended at " + std::to_string(percent)) +
           (error ? ", error " + *error : ""));
}

void LoggedAnalytics::OnRateUs(korv::engine::MNDialogResult result) {
    Report("RateUs " + std::to_string(static_cast<int>(result)));
}

void LoggedAnalytics::OnApplicationLoadBundleError(const std::string& bundle) { Report("bundle error " + bundle); }

void LoggedAnalytics::OnBundlesDownloadEvent(const std::string& scene, float size, int event) {
    Report("bundles download " + scene + " event " + std::to_string(event) + " size " +
           std::to_string(static_cast<long long>(size)));
}

void LoggedAnalytics::OnResetProgress() { Report("reset progress"); }

void LoggedAnalytics::OnAppLaunch(const std::string& event) { Report(event); }

void LoggedAnalytics::OnPermissionAction(PermissionAction action, const std::string& permissionName) {
    Report("permission " + permissionName + " action " + std::to_string(static_cast<int>(action)));
}

void LoggedAnalytics::OnPurchaseSurvivalCooldown(const std::vector<int32_t>& price) {
    Report("survival cooldown bought for " + std::to_string(price.size()) + " prices");
}

void LoggedAnalytics::OnOpenSocialNetwork(SocialNetworks network) {
    Report("TapSocial NetworkName=" + korv::EnumToString(network));
}

void LoggedAnalytics::OnKVAppLink(const std::string& platformName) { Report("TapKVAppLink: " + platformName); }

void LoggedAnalytics::OnRateUsNew(int stars, const std::string& trigger, int missionId, int productId) {
    Report("RateUs: " + std::to_string(stars) + " stars from " + trigger + " (mission " + std::to_string(missionId) +
           ", product " + std::to_string(productId) + ")");
}

void LoggedAnalytics::OnOpenLobbyScreen(const std::string& screenName) { Report("lobby screen " + screenName); }

void LoggedAnalytics::OnGoToShop(const std::string& source) { Report("shop from " + source); }

void LoggedAnalytics::OnNotEnoughCardsDialog(int32_t armorType) {
    Report("deck incomplete for armor " + std::to_string(armorType));
}

void LoggedAnalytics::OnSpecialOfferBought(const std::string& offerName) { Report("offer bought " + offerName); }

void LoggedUrlOpener::OpenURL(const std::string& url) {
    out_.Line("open URL: " + url);
    platform_.OpenURL(url);
}

}  // namespace korv::app
