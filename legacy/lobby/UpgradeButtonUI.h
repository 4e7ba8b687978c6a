#pragma once
// The older upgrade button: an older button whose sprites all take one picture.

#include <string>
#include <vector>

#include "legacy/widgets/GameButtonUI.h"

class UpgradeButtonUI : public GameButtonUI {
public:
    static void RegisterType();
    std::vector<korv::engine::Ref<korv::engine::UISprite>> sprites;
    void SetImage(const std::string& imageName);
};
