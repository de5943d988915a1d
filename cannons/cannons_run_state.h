#pragma once
// Puts the statics of the cannons and battle items back to their values at app start.
void CannonsResetRunState();
