#pragma once
// Registers every scene and prefab builder of the game with the engine.

/// The name of the first scene, the one the app opens on.
inline constexpr const char* kFirstScene = "Boot";

void RegisterGameScenes();
