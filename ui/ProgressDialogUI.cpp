/*
 * Holds the non-template half of the two progress dialogs: the helpers their shared base calls
 * from the header, and the registration of both classes.
 */
#include "ui/ProgressDialogUI.h"

#include "core/LocalizationUtils.h"
#include "engine/ComponentType.h"
#include "ui/UIUtils.h"

namespace progress_dialog {

std::string StatusText(bool doLocalize, const std::string& text) {
    return doLocalize && !text.empty() ? LocalizationUtils::LocalizeText(text) : text;
}

void ShowObject(korv::engine::GameObject* object, bool shown) { UIUtils::SetActive(object, shown); }

}  // namespace progress_dialog

namespace KorvaneCommon::UI {

void ProgressDialogUI::RegisterType() {
    korv::engine::ComponentTypes::Register<ProgressDialogUI>("KorvaneCommon.UI.ProgressDialogUI")
        .Field<korv::engine::Ref<korv::engine::Text>>("textLabel", &ProgressDialogUI::textLabel);
}

}  // namespace KorvaneCommon::UI

void ProgressDialogUI::RegisterType() {
    // The two classes share one short name, so the registered names differ by the namespace
    // prefix; this one has none.
    korv::engine::ComponentTypes::Register<ProgressDialogUI>("ProgressDialogUI")
        .Field<korv::engine::Ref<korv::engine::UILabel>>("textLabel", &ProgressDialogUI::textLabel);
}
