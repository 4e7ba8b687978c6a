#pragma once
// Registers the UI kit's scene components and configuration assets, so that
// scene data can place them. Once per process; again does nothing.

struct UITypes {
    static void Register();
};
