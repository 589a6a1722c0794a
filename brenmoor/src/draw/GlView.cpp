#include "GlView.h"

#include <GL/gl.h>

ViewVolume currentView() {
    float projection[16], modelView[16], clip[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    multiplyMatrices(projection, modelView, clip);
    return ViewVolume(clip);
}
