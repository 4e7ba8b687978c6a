#include "ui/BlockableContentButton.h"

#include "core/Preferences.h"
#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/GameButtonUI.h"
#include "ui/MessageBox.h"

namespace KorvaneCommon::UI {

namespace engine = korv::engine;

void BlockableContentButton::RegisterType() {
    engine::ComponentTypes::Register<BlockableContentButton>("BlockableContentButton")
        .Field("button", &BlockableContentButton::button)
        .Field("content", &BlockableContentButton::content)
        .Field("_checkOnEnable", &BlockableContentButton::_checkOnEnable);
}

void BlockableContentButton::Awake() {
    engine::Ref<BlockableContentButton> self(this);
    if (engine::Button* engineButton = button ? button->Button() : nullptr)
        engineButton->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void BlockableContentButton::OnEnable() {
    if (_checkOnEnable) UpdateAccess();
}

void BlockableContentButton::UpdateAccess() {
    _isAvailable = ContentBlocker::IsContentAvailable(content);
    GameButtonUI* gameButton = button.get();
    if (!gameButton) return;
    if (_isAvailable)
        gameButton->SetMarkerVisible(korv::Preferences::Current().GetInt(ContentBlocker::GetMarkerPrefsString(content), 0) == 0);
    gameButton->SetEnabled(_isAvailable, true);
}

void BlockableContentButton::OnPointerClick(engine::PointerEventData&) {
    const engine::Button* engineButton = button ? button->Button() : nullptr;
    if (!_isAvailable && (!engineButton || !engineButton->IsInteractable())) OnClick();
}

void BlockableContentButton::OnClick() {
    if (_isAvailable) {
        korv::Preferences& preferences = korv::Preferences::Current();
        preferences.SetInt(ContentBlocker::GetMarkerPrefsString(content), 1);
        preferences.SetInt(ContentBlocker::GetMessagePrefsString(content), 1);
        preferences.Save();
        if (GameButtonUI* gameButton = button.get()) gameButton->SetMarkerVisible(false);
        return;
    }
    if (_blockerText.empty()) _blockerText = ContentBlocker::CreateBlockerText(content);
    MessageBox::ShowMessage(_blockerText, "button_ok", nullptr, "", nullptr, "", nullptr, false);
}

}  // namespace KorvaneCommon::UI
