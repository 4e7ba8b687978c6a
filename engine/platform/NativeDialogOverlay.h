#pragma once
// The native dialogs in the window: the oldest open dialog is shown as an
// overlay scene above every canvas (sorting order 32767, a shade that blocks
// the canvases below, a panel with the title, the message and one button per
// answer); a click on a button answers it and the overlay goes. Made by
// Enable (the window's host does so); the headless world shows nothing.

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace korv::engine {

class Scene;

class NativeDialogOverlay : public WorldService {
public:
    static constexpr const char* kSceneName = "NativeDialogOverlay";
    static constexpr int kSortingOrder = 32767;

    explicit NativeDialogOverlay(World& world);
    static void Enable(World& world) { world.Service<NativeDialogOverlay>(); }
    // The id of the dialog on show (0: none).
    int shownDialog() const { return shownId_; }

private:
    void Sync();

    World& world_;
    int shownId_ = 0;
    Scene* scene_ = nullptr;
    nlohmann::json sceneData_;
};

}  // namespace korv::engine
