#pragma once
// Registers the progression screens' component types for templates and scenes.

struct ProgressionTypes {
    static void Register();
};
