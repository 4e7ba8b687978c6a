#pragma once
// Registers the deck editors' scene components and configuration assets.

struct DecksTypes {
    static void Register();
};
