/*
 * Wires two buttons to the class-wide Show and Hide of Promobeam, after creating the shared
 * instance in Start. Either button field may be left unset.
 */
#include "services/crosspromo/PromobeamExample.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "services/crosspromo/Promobeam.h"

namespace engine = korv::engine;

void PromobeamExample::RegisterType() {
    engine::ComponentTypes::Register<PromobeamExample>("PromobeamExample")
        .Field("ShowBanner", &PromobeamExample::ShowBanner)
        .Field("HideBanner", &PromobeamExample::HideBanner);
}

void PromobeamExample::Start() {
    Promobeam::Init(278, 629);
    // The click listeners may be called after this component is gone, so they go through a Ref.
    engine::Ref<PromobeamExample> self(this);
    if (ShowBanner) ShowBanner->onClick.AddListener([self] { if (self) self->BtnClicked("show"); });
    if (HideBanner) HideBanner->onClick.AddListener([self] { if (self) self->BtnClicked("hide"); });
}

void PromobeamExample::Update() {
    // An open message box is found by its object name, so renaming that object would let Escape
    // quit behind it.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::GameObject::Find("MessageBox"))
        engine::Application::Quit();
}

void PromobeamExample::BtnClicked(const std::string& name) {
    if (name == "show") Promobeam::Show();
    if (name == "hide") Promobeam::Hide();
}
