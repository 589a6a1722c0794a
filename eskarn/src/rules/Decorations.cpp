#include "Decorations.h"

std::vector<Decoration> decorations(int level, float levelLength) {
    const Decoration name = level == 1 ? Decoration{kModelLevel1Name, 13, -5, kBlueTones}
                                       : Decoration{kModelLevel2Name, 13, -5, kOrangeTones};
    return {{kModelDoor, 0.9f, 0, kBlueTones},
            {kModelDoor, levelLength, 0, kGreenTones},
            {kModelSignature, 1, -5, kBlueTones},
            name};
}
