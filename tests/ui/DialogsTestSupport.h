#pragma once
// Message boxes and progress dialogs built in code on a test world: the
// three buttons with their caption labels, the text label and the alert icon.

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/MessageBox.h"
#include "ui/ProgressDialogUI.h"

namespace ui_test {

// A behaviour of no type of its own, for lists of behaviours.
class TestBehaviour : public korv::engine::Behaviour {};

inline korv::engine::GameObject* Child(korv::engine::World& world, korv::engine::GameObject* parent, const std::string& name) {
    korv::engine::GameObject* o = world.CreateGameObject(name);
    o->transform()->SetParent(parent->transform(), false);
    return o;
}

// A box of type Box (MessageBox or a descendant) with every part set, hidden.
template <class Box = KorvaneCommon::UI::MessageBox>
Box* MakeBox(korv::engine::World& world, const std::string& name = "MessageBox") {
    korv::engine::GameObject* root = world.CreateGameObject(name);
    root->SetActive(false);
    Box* box = root->AddComponent<Box>();
    box->_textLabel = Child(world, root, "Text")->AddComponent<korv::engine::Text>();
    box->_alertIcon = Child(world, root, "Alert");
    const auto button = [&](const char* buttonName, korv::engine::Ref<korv::engine::Button>& field,
                            korv::engine::Ref<korv::engine::Text>& caption) {
        korv::engine::GameObject* o = Child(world, root, buttonName);
        field = o->AddComponent<korv::engine::Button>();
        caption = Child(world, o, "Caption")->AddComponent<korv::engine::Text>();
    };
    button("Middle", box->_middleButton, box->_middleButtonText);
    button("Left", box->_callToActionButton, box->_callToActionButtonText);
    button("Right", box->_cancelButton, box->_canceButtonText);
    return box;
}

inline KorvaneCommon::UI::ProgressDialogUI* MakeProgressDialog(korv::engine::World& world) {
    korv::engine::GameObject* root = world.CreateGameObject("ProgressDialog");
    root->SetActive(false);
    auto* dialog = root->AddComponent<KorvaneCommon::UI::ProgressDialogUI>();
    dialog->textLabel = Child(world, root, "Status")->AddComponent<korv::engine::Text>();
    return dialog;
}

// Registers a box and a progress dialog for a scope, as a scene's controller does.
struct RegisteredDialogs {
    explicit RegisteredDialogs(korv::engine::World& world) : box(MakeBox(world)), progress(MakeProgressDialog(world)) {
        KorvaneCommon::UI::MessageBox::SetInstance(box);
        KorvaneCommon::UI::ProgressDialogUI::SetInstance(progress);
    }
    ~RegisteredDialogs() {
        KorvaneCommon::UI::MessageBox::SetInstance(nullptr);
        KorvaneCommon::UI::ProgressDialogUI::SetInstance(nullptr);
    }
    RegisteredDialogs(const RegisteredDialogs&) = delete;
    RegisteredDialogs& operator=(const RegisteredDialogs&) = delete;
    KorvaneCommon::UI::MessageBox* box;
    KorvaneCommon::UI::ProgressDialogUI* progress;
};

}  // namespace ui_test
