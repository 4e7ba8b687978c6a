#pragma once
// Registers the component types of the battle's effects and combat texts.

void RegisterEffectsTypes();
