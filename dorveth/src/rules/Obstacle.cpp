/*
 * Stores an obstacle's position and look; the pointers are kept as given, so their targets must
 * outlive it.
 */
#include "Obstacle.h"

Obstacle::Obstacle(float x_, float y_, float z_, const char* modelPath_, const char* texturePath_, const float* texU_,
                   const float* texV_)
    : x(x_), y(y_), z(z_), modelPath(modelPath_), texturePath(texturePath_), texU(texU_), texV(texV_) {}

Look Obstacle::look() const { return {modelPath, texturePath, texU, texV}; }
