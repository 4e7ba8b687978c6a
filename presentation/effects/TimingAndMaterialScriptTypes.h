#pragma once
// Registers the art's timing helpers (delayed switches, random restarts,
// followers, the alpha tween) and its material, flip-book, beam and
// energy-field scripts.

void RegisterTimingAndMaterialScriptTypes();
