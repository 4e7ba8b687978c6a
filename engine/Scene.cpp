/*
 * Lists the game objects of a scene's root transforms, in the order of roots_.
 */
#include "engine/Scene.h"

#include "engine/Transform.h"

namespace korv::engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

}  // namespace korv::engine
