#pragma once
// The rolling cube: its variables and its fixed step per frame.
#include "Tuning.h"

class PieceSet;

enum class JumpState { OnGround, Jumping, Falling };

struct Runner {
    float x = 0, y = 0;  // middle of the cube's bottom face
    JumpState jumpState = JumpState::OnGround;
    float jumpClock = 0;  // time parameter of the current jump or fall
    int spin = 0;         // roll angle, degrees
    int groundLevel = 0;  // height of the surface last stood on
};

// Back to the start of the course, standing.
void restartRun(Runner& r);

// One frame of advance, jump arc, fall and landing. pieces' probe still holds the
// previous frame's position.
void stepRunner(Runner& r, const tuning::Speed& speed, const PieceSet& pieces);

// The roll of one frame: forward in the air, on the ground on until the cube is square.
void advanceSpin(int& spin, JumpState jumpState, const tuning::Speed& speed);
