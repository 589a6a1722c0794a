#include "Runner.h"

#include <algorithm>

#include "PieceSet.h"
#include "Tuning.h"

using namespace tuning;

void restartRun(Runner& r) { r = Runner{}; }

void stepRunner(Runner& r, const Speed& speed, const PieceSet& pieces) {
    r.x = static_cast<float>(r.x + speed.advance);
    r.jumpClock = static_cast<float>(r.jumpClock + speed.clockStep);
    double c = r.jumpClock;
    int level = r.groundLevel;
    if (r.jumpState == JumpState::Jumping) {
        float arc = static_cast<float>(jumpRise(c) + r.groundLevel);
        if (r.y > arc) {  // on the way down: a top within reach catches the runner
            int h = pieces.contact();
            if (h > 0) {
                r.groundLevel = h;
                r.jumpClock = kLandedClock;
                r.jumpState = JumpState::OnGround;
                level = h;
            }
        }
        r.y = arc;
    } else {
        r.y = static_cast<float>(r.groundLevel - fallBy(c));
    }
    if (level >= r.y) {
        int h = pieces.contact();
        if (h > 0) {
            r.groundLevel = h;
            r.y = static_cast<float>(h);
            r.jumpState = JumpState::OnGround;
            r.jumpClock = 0;
        } else if (r.y <= 0) {
            r.y = 0;
            r.jumpState = JumpState::OnGround;
            r.groundLevel = 0;
            r.jumpClock = 0;
        } else if (r.jumpState == JumpState::OnGround) {
            r.jumpState = JumpState::Falling;  // walked off an edge
            r.jumpClock = kEdgeFallClock;
        }
    }
}

void advanceSpin(int& spin, JumpState jumpState, const Speed& speed) {
    if (jumpState != JumpState::OnGround) {
        spin -= speed.airRoll;
        return;
    }
    const int step = speed.groundRoll;
    int r = spin % kQuarterTurn;  // truncating: negative for a negative spin
    // Each move stops at the next square position, so the cube always comes to rest.
    if (r > kQuarterTurn / 2) spin += std::min(step, kQuarterTurn - r);
    else if (r > 0) spin -= std::min(step, r);
    else if (r < 0) spin -= std::min(step, kQuarterTurn + r);
}
