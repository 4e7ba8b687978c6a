#pragma once
// Registers the older widgets' component types with the world's type table.

struct LegacyTypes {
    static void Register();
};
