#pragma once
// Puts every static of the running game back to its value at app start. The app starts with them
// so; tests call this to begin a fresh run in the same process.
void ResetGameRunState();
