#pragma once
// The weapon and projectile components for scene data, and the weapon shader.

// Registers them once (RegisterBattleViewTypes calls it).
void RegisterWeaponTypes();
