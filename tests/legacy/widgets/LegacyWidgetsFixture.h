#pragma once
// What the older widgets' tests share: a world of the client's types over
// memory preferences and English texts, objects built in code, a small atlas
// and an older button template (caption label, image, normal and
// highlighted looks, disabled overlay, click area, button message and click
// sound).

#include <memory>
#include <string>

#include "core/LocalizationStore.h"
#include "core/Preferences.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/oldui/OldAtlas.h"
#include "engine/oldui/OldInput.h"
#include "engine/oldui/OldToolkit.h"
#include "engine/oldui/OldWidgets.h"
#include "engine/physics/Collider.h"
#include "engine/render/Texture.h"
#include "legacy/widgets/GameButtonUI.h"
#include "shell/ClientTypes.h"
#include "shell/ShellWorld.h"

namespace legacy_test {

namespace engine = korv::engine;

inline engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = world.CreateGameObject(name);
    if (parent) o->transform()->SetParent(parent->transform(), false);
    return o;
}

// An atlas of a 64 x 32 picture: "plain" (16 x 8 at 0, 0), "bar" (20 x 10 at 20, 0, borders
// 4 left, 6 right, 2 top, 3 bottom), "padded" (10 x 6 at 0, 16 with paddings 1 left, 2 right,
// 3 top, 0 bottom), then "fx_2", "fx_1", "fx_3" and "other".
inline std::unique_ptr<engine::UIAtlas> MakeAtlas(float pixelSize = 1, bool premultiplied = false) {
    auto atlas = std::make_unique<engine::UIAtlas>();
    static engine::Texture2D picture(64, 32);
    picture.name = "TestAtlas";
    atlas->SetTexture(&picture);
    atlas->pixelSize = pixelSize;
    atlas->premultipliedAlpha = premultiplied;
    engine::UISpriteData plain{"plain", 0, 0, 16, 8};
    engine::UISpriteData bar{"bar", 20, 0, 20, 10, 4, 6, 2, 3};
    engine::UISpriteData padded{"padded", 0, 16, 10, 6};
    padded.paddingLeft = 1, padded.paddingRight = 2, padded.paddingTop = 3;
    atlas->spriteList = {plain, bar, padded, {"fx_2", 40, 0, 4, 4}, {"fx_1", 44, 0, 4, 4}, {"fx_3", 48, 0, 4, 4}, {"other", 52, 0, 4, 4}};
    return atlas;
}

struct LegacyWorld {
    LegacyWorld() {
        RegisterClientTypes();
        korv::LocalizationStore::SetCurrent("English", {{"button_ok", "OK"}, {"button_cancel", "Cancel"}, {"caption", "Play"}});
    }
    ~LegacyWorld() { korv::LocalizationStore::ResetForTests(); }
    korv::MemoryPreferences memory;
    korv::ScopedPreferences preferences{memory};
    shell_test::ShellWorld shell;
    engine::World& world = shell.world;
};

// The parts of an older button made in code.
struct OldButtonParts {
    GameButtonUI* button;
    engine::UILabel* caption;
    engine::UILabel* fixedLabel;
    engine::UISprite* sprite;
};

// An older button: a shrinking caption and a label that keeps its size, an image, the two looks,
// the overlay (hidden), a 100 x 40 click area with its button message and click sound.
inline OldButtonParts MakeOldButton(engine::World& world, engine::GameObject* parent, const std::string& name) {
    engine::GameObject* o = Child(world, parent, name);
    auto* button = o->AddComponent<GameButtonUI>();
    auto* caption = Child(world, o, "Caption")->AddComponent<engine::UILabel>();
    auto* fixed = Child(world, o, "Badge")->AddComponent<engine::UILabel>();
    fixed->overflowMethod = engine::UILabel::Overflow::ClampContent;
    fixed->width = 30;
    auto* sprite = Child(world, o, "Image")->AddComponent<engine::UISprite>();
    button->image = sprite;
    button->normal = Child(world, o, "Normal");
    button->highlight = Child(world, o, "Highlight");
    button->disableOverlay = Child(world, o, "Overlay");
    button->disableOverlay->SetActive(false);
    auto* area = o->AddComponent<engine::BoxCollider>();
    area->size = {100, 40, 0};
    button->colliderToResize = area;
    button->buttonMessage = o->AddComponent<engine::UIButtonMessage>();
    button->playSound = o->AddComponent<engine::UIPlaySound>();
    return {button, caption, fixed, sprite};
}

}  // namespace legacy_test
