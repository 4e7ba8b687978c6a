#pragma once
// Registers the art's scripts of attacks, deaths, teleports and one-shot effects.
void RegisterAttackEffectScriptTypes();
