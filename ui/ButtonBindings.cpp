/*
 * Wires buttons to code by object name, walking the whole tree under the root once per call.
 */
#include "ui/ButtonBindings.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

int ButtonBindings::BindByName(korv::engine::GameObject* root, const NamedHandlers& handlers) {
    if (!root) return 0;
    int bound = 0;
    for (korv::engine::Button* button : root->GetComponentsInChildren<korv::engine::Button>(true)) {
        // Two entries with the same name both bind, and the count rises by 2.
        for (const auto& [name, handler] : handlers) {
            if (button->name() != name) continue;
            button->onClick.AddListener(handler);
            ++bound;
        }
    }
    return bound;
}
