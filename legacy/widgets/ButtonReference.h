#pragma once
// A placeholder for an older button: when its object comes alive it makes a
// button from its template as its only child (what stood under it goes) and
// sets it up: caption, size, drawing depth, click target, highlight, disabled.
// Window frames, the older message box and dialogs reach their buttons
// through it; a target set after the button exists does not reach it.

#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TemplateRef.h"

class GameButtonUI;

class ButtonReference : public korv::engine::Behaviour {
public:
    static void RegisterType();

    korv::engine::TemplateRef<GameButtonUI> buttonPrefab;
    int depthOffset = 0;
    // Moves the button's click area along z.
    int colliderOffset = 0;
    std::string text;
    int width = 0, height = 0;
    bool isHighlight = false;
    bool isDisabled = false;
    korv::engine::Ref<korv::engine::GameObject> target;
    std::string targetFunction;

    // The button, made first when there is none yet; null without a template.
    GameButtonUI* instance();
    // Makes the button unless there is one.
    void Init();
    // A new button from the template, set up; null without a template.
    GameButtonUI* UpdateButton();
    void UpdateText();
    // The placeholder's path for messages: its object and its ancestors below
    // the root, outermost first, each followed by a point ("Dialog.Ok.").
    std::string PathForLog() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    korv::engine::Ref<GameButtonUI> _instance;
    korv::ListenerId _languageListener{};
};
