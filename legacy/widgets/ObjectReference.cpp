/*
 * The copy is made on first need, by Awake or by an earlier call to instance(), and later calls
 * return that same copy.
 */
#include "legacy/widgets/ObjectReference.h"

#include "engine/ComponentType.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "shell/UtilitesScene.h"

namespace engine = korv::engine;

void ObjectReference::RegisterType() {
    engine::ComponentTypes::Register<ObjectReference>("OldToolkit.ObjectReference").Field("reference", &ObjectReference::reference);
}

engine::GameObject* ObjectReference::instance() {
    Init();
    return _instance.get();
}

void ObjectReference::Init() {
    if (_instance) return;
    // This must come before the copy is made: the copy is a child of the same transform and would
    // be destroyed with the preview.
    UtilitesScene::DestroyChildren(transform());
    _instance = UpdateInstance();
}

engine::GameObject* ObjectReference::UpdateInstance() {
    if (!reference) return nullptr;
    engine::GameObject* copy = gameObject()->world().Instantiate(reference.get(), transform());
    copy->SetName(gameObject()->name());
    UtilitesScene::ParentTo(copy, transform());
    // The whole copy takes the holder's layer, replacing the template's own.
    UtilitesScene::SetLayerRecursively(copy, gameObject()->layer());
    return copy;
}
