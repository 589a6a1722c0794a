#pragma once
// The runner's cube. Advances its roll first (see advanceSpin).
void drawRunner(int& spin, int jumpState, bool fast, bool texturesOn, unsigned front,
                unsigned side, float x, float y);
