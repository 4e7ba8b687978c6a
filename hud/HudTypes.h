#pragma once
// Registers the battle HUD's scene components, so that scene data can place
// them. Once per process; again does nothing.

struct HudTypes {
    static void Register();
};
