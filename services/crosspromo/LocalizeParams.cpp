/*
 * Picks a button text in the player's language from lists that share one index. The one-argument
 * Localize looks up the system language and hands over to the other, which chooses the list by id
 * and the position by language name.
 */
#include "services/crosspromo/LocalizeParams.h"

#include <algorithm>

#include "engine/ComponentType.h"
#include "engine/FieldCodecList.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/SystemInfo.h"

void LocalizeParams::RegisterType() {
    korv::engine::ComponentTypes::Register<LocalizeParams>("LocalizeParams")
        .Field("Languages", &LocalizeParams::Languages)
        .Field("YesButton", &LocalizeParams::YesButton)
        .Field("NoButton", &LocalizeParams::NoButton)
        .Field("OpenPageText", &LocalizeParams::OpenPageText);
}

std::string LocalizeParams::Localize(const std::string& id) const {
    return Localize(id, korv::engine::DeviceLanguageName(korv::engine::ApplicationInfo::systemLanguage()));
}

std::string LocalizeParams::Localize(const std::string& id, const std::string& languageName) const {
    const std::vector<std::string>* list = id == "yes"         ? &YesButton
                                           : id == "no"        ? &NoButton
                                           : id == "open_page" ? &OpenPageText
                                                               : nullptr;
    if (!list) return id;
    const auto found = std::find(Languages.begin(), Languages.end(), languageName);
    // With Languages {"English", "German"}, "German" gives index 1 and "French" falls back to 0.
    // The lists may differ in length, so the index is checked against the chosen one before use.
    const size_t index = found == Languages.end() ? 0 : static_cast<size_t>(found - Languages.begin());
    return index < list->size() ? (*list)[index] : std::string();
}
