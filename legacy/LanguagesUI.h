#pragma once
// The older toolkit's language panel: one button per row of the languages
// table, the language in use highlighted; a press switches the game's
// language and shows it on the settings panel's summary button.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace korv::engine {
class GameObject;
class UIGrid;
}  // namespace korv::engine

class GameButtonUI;

class LanguagesUI : public korv::engine::Behaviour {
public:
    static void RegisterType();
    korv::engine::Ref<korv::engine::GameObject> settings;
    korv::engine::Ref<GameButtonUI> buttonPrefab;
    korv::engine::Ref<korv::engine::UIGrid> buttonsGrid;
    korv::engine::Ref<GameButtonUI> buttonSetLanguage;

    void Init();
    // The pressed button's object.
    void OnLanguageClick(korv::engine::GameObject* collider);
    void OnConfirmClick();
    void Update() override;

    const std::vector<korv::engine::Ref<GameButtonUI>>& Buttons() const { return _buttons; }

private:
    std::vector<korv::engine::Ref<GameButtonUI>> _buttons;
};
