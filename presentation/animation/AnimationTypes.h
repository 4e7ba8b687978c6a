#pragma once
// Registers the component types of the units' animation and its event runner.

void RegisterAnimationTypes();
