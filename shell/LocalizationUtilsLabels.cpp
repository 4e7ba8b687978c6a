/*
 * Puts localised texts on two kinds of label, with a matching overload for each. The key comes
 * either from the caller or from the label's localise component. LocalizeLabel rewrites the number
 * in that key and shows the result, and LocalizeCardData then fills in the card's values on top.
 */
#include "shell/LocalizationUtilsLabels.h"

#include "core/Log.h"
#include "core/TextUtils.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/UILocalize.h"

using korv::engine::Localization;
using korv::engine::Text;
using korv::engine::UILabel;
using KorvaneCommon::UI::UILocalize;
using KorvaneServer::GameData::CardData;

namespace {

std::string ShownText(const std::string& key) { return key.empty() ? key : Localization::Get(key); }

// The key with n in place of what follows its last "_"; nullopt (logged) without "_".
std::optional<std::string> NumberedKey(const std::string& key, int32_t n) {
    // With n = 5, "card_desc_3" has its last "_" at index 9, so the first 10 characters stay and
    // the result is "card_desc_5". What follows the "_" needn't be a number: "card_name" becomes
    // "card_5".
    const size_t underscore = key.rfind('_');
    if (underscore == std::string::npos) {
        Log::Error("Localize key does not contain '_' symbol");
        return std::nullopt;
    }
    return key.substr(0, underscore + 1) + std::to_string(n);
}

// Parent and object name for the log, such as "Panel/Title"; an object without a parent gives
// "/Title".
std::string TextLabelName(const Text& label) {
    const korv::engine::Transform* parent = label.transform()->parent();
    return (parent ? parent->gameObject()->name() : std::string()) + "/" + label.gameObject()->name();
}

// Null after logging when the component is absent, so callers only need to stop.
UILocalize* LocalizeOf(Text& label) {
    UILocalize* localize = label.GetComponent<UILocalize>();
    if (!localize) Log::Error("No localize component on label " + TextLabelName(label));
    return localize;
}

korv::engine::UILocalize* LocalizeOf(UILabel& label) {
    auto* localize = label.GetComponent<korv::engine::UILocalize>();
    if (!localize) Log::Error("No localize component on label");
    return localize;
}

}  // namespace

void LocalizationUtilsLabels::SetLabelText(UILabel& label, const std::string& key) { label.SetText(ShownText(key)); }

void LocalizationUtilsLabels::SetLabelText(Text& label, const std::string& key) { label.SetText(ShownText(key)); }

void LocalizationUtilsLabels::SetLabelTextUppercase(Text& label, const std::string& key) {
    label.SetText(korv::ToUpperText(ShownText(key)));
}

void LocalizationUtilsLabels::LocalizeLabel(UILabel& label, int32_t n) {
    auto* localize = LocalizeOf(label);
    if (!localize) return;
    const auto key = NumberedKey(localize->key, n);
    if (!key) return;
    // The new key is stored even when it has no text, so a later call can number it again and
    // LocalizeLabelText starts from it.
    localize->key = *key;
    // Tested first so that a number without a text blanks the label and doesn't leave the previous
    // text standing.
    if (Localization::Exists(*key)) SetLabelText(label, *key);
    else label.SetText("");
}

void LocalizationUtilsLabels::LocalizeLabel(Text& label, int32_t n) {
    UILocalize* localize = LocalizeOf(label);
    if (!localize) return;
    const auto key = NumberedKey(localize->Key(), n);
    if (!key) return;
    localize->SetKey(*key);
    if (Localization::Exists(*key)) SetLabelText(label, *key);
    else label.SetText("");
}

void LocalizationUtilsLabels::LocalizeLabelText(UILabel& label, Args args) {
    if (auto* localize = LocalizeOf(label)) label.SetText(LocalizeText(localize->key, args));
}

void LocalizationUtilsLabels::LocalizeLabelText(Text& label, Args args) {
    if (UILocalize* localize = LocalizeOf(label)) label.SetText(LocalizeText(localize->Key(), args));
}

void LocalizationUtilsLabels::LocalizeCardData(UILabel& label, const CardData& card, int32_t n) {
    LocalizeLabel(label, n);
    // Works on the text LocalizeLabel has just shown, so the order matters. If that call stopped
    // early, the label's earlier text is converted instead.
    label.SetText(ConvertCardStringTemplate(label.text, card));
}

void LocalizationUtilsLabels::LocalizeCardData(Text& label, const CardData& card, int32_t n) {
    LocalizeLabel(label, n);
    label.SetText(ConvertCardStringTemplate(label.text(), card));
}
