#pragma once
// Registers the scene types of the skulls mode and survival screens.

struct SkullsSurvivalTypes {
    static void Register();
};
