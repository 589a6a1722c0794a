#include "Runner.h"

#include <algorithm>

#include "PieceSet.h"

void restartRun(Runner& r) { r = Runner{}; }

void stepRunner(Runner& r, bool fast, const PieceSet& pieces) {
    if (fast) {
        r.x = static_cast<float>(r.x + 0.11);
        r.jumpClock = static_cast<float>(r.jumpClock + 0.1);
    } else {
        r.x = static_cast<float>(r.x + 0.055);
        r.jumpClock = static_cast<float>(r.jumpClock + 0.05);
    }
    double c = r.jumpClock;
    int level = r.groundLevel;
    if (r.jumpState == JumpState::Jumping) {
        float arc = static_cast<float>(2.0 * c - 0.5 * c * c + r.groundLevel);
        if (r.y > arc) {  // on the way down: a top within reach catches the runner
            int h = pieces.contact();
            if (h > 0) {
                r.groundLevel = h;
                r.jumpClock = 0.1f;
                r.jumpState = JumpState::OnGround;
                level = h;
            }
        }
        r.y = arc;
    } else {
        r.y = static_cast<float>(r.groundLevel - 0.5 * c * c);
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
            r.jumpClock = 0.1f;
        }
    }
}

void advanceSpin(int& spin, JumpState jumpState, bool fast) {
    if (jumpState != JumpState::OnGround) {
        spin -= fast ? 4 : 2;
        return;
    }
    int step = fast ? 2 : 1;
    int r = spin % 90;  // truncating: negative for a negative spin
    // Each move stops at the next square position, so the cube always comes to rest.
    if (r > 45)
        spin += std::min(step, 90 - r);
    else if (r > 0)
        spin -= std::min(step, r);
    else if (r < 0)
        spin -= std::min(step, 90 + r);
}
