#pragma once
// Buttons wired to handlers by name: a button whose object is named after a
// handler ("OnReconnectClick") runs that handler when clicked. Scene data
// names the handler; the screen's controller gives the handlers.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korv::engine {
class GameObject;
}

using NamedHandlers = std::vector<std::pair<std::string, std::function<void()>>>;

class ButtonBindings {
public:
    // Adds the handler to the click of every button in the tree of `root`
    // (inactive ones too) whose object bears its name; nothing for a null
    // root. Returns how many buttons were bound.
    static int BindByName(korv::engine::GameObject* root, const NamedHandlers& handlers);
};
