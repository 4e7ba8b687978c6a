#pragma once
// Registers the component types of the unit animation.

void RegisterUnitAnimationTypes();
