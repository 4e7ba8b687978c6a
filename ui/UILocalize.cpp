/*
 * Looks up the text for a key and writes it to the Text component on the same object. Start,
 * OnEnable and the language event lead to OnLocalize, which hands the result to SetValue. The
 * listener lives from OnEnable to OnDisable.
 */
#include "ui/UILocalize.h"

#include "core/LocalizationStore.h"
#include "core/TextUtils.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/ui/Text.h"

namespace KorvaneCommon::UI {

using korv::engine::ComponentTypes;
using korv::engine::Text;

void UILocalize::RegisterType() {
    ComponentTypes::Register<UILocalize>("KorvaneCommon.UI.UILocalize")
        .Field("_key", &UILocalize::_key)
        .Field("_isUppercase", &UILocalize::_isUppercase)
        .Field("_isPlatformDepend", &UILocalize::_isPlatformDepend)
        .Field("_iosKey", &UILocalize::_iosKey);
}

void UILocalize::SetValue(const std::string& value) {
    if (value.empty()) return;
    if (Text* text = GetComponent<Text>()) text->SetText(_isUppercase ? korv::ToUpperText(value) : value);
}

void UILocalize::OnLocalize() {
    if (_key.empty()) {
        // Stored in _key, so the next language change looks up this key again and not the
        // translated text then shown.
        if (const Text* text = GetComponent<Text>()) _key = text->text();
    }
    if (!_key.empty()) SetValue(korv::engine::Localization::Get(_key));
}

void UILocalize::Start() {
    OnLocalize();
    _started = true;
}

void UILocalize::OnEnable() {
    _languageListener = korv::LocalizationStore::LanguageChanged().Add([this] { OnLocalize(); });
    // On the first enable _started is still false, and Start does the lookup.
    if (_started) OnLocalize();
}

void UILocalize::OnDisable() { korv::LocalizationStore::LanguageChanged().Remove(_languageListener); }

}  // namespace KorvaneCommon::UI
