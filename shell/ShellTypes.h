#pragma once
// Registers the shell's scene components (and their fields) so scene data can place them.

struct ShellTypes {
    // Once per process; again does nothing.
    static void Register();
};
