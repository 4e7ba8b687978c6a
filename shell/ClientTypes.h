#pragma once
// Registers every component type that the client's scene files can place: the
// shell's, the UI's and the battle scene's (the engine's own types come with
// every world). Once per process; again does nothing. The client calls it
// before its first scene.

void RegisterClientTypes();
