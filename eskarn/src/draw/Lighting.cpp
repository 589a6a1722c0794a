#include "Lighting.h"

#include <GL/gl.h>
#include <GL/glu.h>

void clearAndPlaceCamera(const Camera& c) {
    const LookAt l = lookAt(c);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(l.eye.x, l.eye.y, l.eye.z, l.target.x, l.target.y, l.target.z, 0, 1, 0);
}

void applyLights(const LightSetup& l) {
    glColor3f(l.currentColour[0], l.currentColour[1], l.currentColour[2]);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    for (const auto& [light, position] : {std::pair{GL_LIGHT0, l.position0}, std::pair{GL_LIGHT1, l.position1}}) {
        glEnable(light);
        glLightfv(light, GL_POSITION, position);
        glLightfv(light, GL_DIFFUSE, l.diffuse);
        glLightfv(light, GL_AMBIENT, l.ambient);
        glLightfv(light, GL_SPECULAR, l.specular);
    }
}

void applyRenderSwitches(const Settings& settings) {
    if (settings.texturesOn) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, settings.wireframe ? GL_LINE : GL_FILL);
    glShadeModel(settings.flatShading ? GL_FLAT : GL_SMOOTH);
}

void applyLightingSwitch(const Settings& settings) {
    if (settings.lightingOn) glEnable(GL_LIGHTING);
    else glDisable(GL_LIGHTING);
}
