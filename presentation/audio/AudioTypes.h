#pragma once
// Registers the component types of the game's audio.

void RegisterAudioTypes();
