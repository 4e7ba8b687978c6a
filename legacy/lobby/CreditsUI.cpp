/*
 * Moves the credits text either by itself or with the pointer, one of the two in each frame.
 * StartMovie and EndMovie bracket a drag, and the pause coroutine started by EndMovie holds the
 * scroll afterwards. Close puts back the text's position and the drag state, so the next opening
 * starts from the beginning.
 */
#include "legacy/lobby/CreditsUI.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/oldui/OldToolkit.h"
#include "ui/UIUtils.h"

namespace engine = korv::engine;

void CreditsUI::RegisterType() {
    engine::ComponentTypes::Register<CreditsUI>("OldToolkit.CreditsUI")
        .Field("scrollSpeed", &CreditsUI::scrollSpeed)
        .Field("text", &CreditsUI::text)
        .Field("waitAfterMoving", &CreditsUI::waitAfterMoving)
        .Field("settings", &CreditsUI::settings)
        .Message("StartMovie", &CreditsUI::StartMovie)
        .Message("EndMovie", &CreditsUI::EndMovie)
        .Message("Close", &CreditsUI::Close);
}

void CreditsUI::Update() {
    if (engine::Input::GetKey(engine::KeyCode::Escape)) {
        Close();
        return;
    }
    // A new drag overrides the freeze left by the previous release.
    if (frozen && !isMoving) return;
    if (!text) return;
    if (!textTransform) {
        textTransform = text->transform();
        screenSize = UIUtils::GetScreenSize();
    }
    engine::Transform* roll = textTransform.get();
    if (isMoving) {
        // The text keeps its offset from the pointer: text at 200, pressed at 300 and now at 350
        // gives 250. A result of zero or less leaves the text where it is.
        const float y = startPositionTextTransformY + engine::Input::mousePosition().y - startPositionMouseY;
        if (y > 0) roll->SetLocalPosition({0, y, 0});
    } else {
        roll->SetLocalPosition(roll->localPosition() + engine::Vector3(0, scrollSpeed, 0));
    }
    if (roll->localPosition().y > screenSize.y + static_cast<float>(text->height)) Close();
}

void CreditsUI::StartMovie() {
    isMoving = true;
    startPositionMouseY = engine::Input::mousePosition().y;
    startPositionTextTransformY = text ? text->transform()->localPosition().y : 0;
    // A pause still running from an earlier release must not end the freeze during or just after
    // this drag. The flag may stay set here, as the next EndMovie starts a fresh pause that clears
    // it.
    StopCoroutine(_pause);
}

void CreditsUI::EndMovie() {
    isMoving = false;
    _pause = StartCoroutine(Pause());
}

engine::Routine CreditsUI::Pause() {
    frozen = true;
    co_await engine::WaitForSeconds{waitAfterMoving};
    frozen = false;
}

void CreditsUI::Close() {
    gameObject()->SetActive(false);
    UIUtils::SetActive(settings.get(), true);
    if (text) text->transform()->SetLocalPosition({0, 0, 0});
    isMoving = false;
    startPositionMouseY = startPositionTextTransformY = 0;
    StopCoroutine(_pause);
    // The stopped pause can no longer clear this itself, and the roll would reopen frozen.
    frozen = false;
}
