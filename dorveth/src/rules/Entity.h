#pragma once
// The root of everything that lives in the world: it has an outline and a look.
#include <functional>
#include <memory>
#include <string>

#include "Geometry.h"

// What an entity looks like once its files are loaded (model, texture). The drawing
// side makes and reads it; the rules only own it.
class Look {
public:
    virtual ~Look() = default;
};

struct LookRequest {
    std::string modelPath;
    std::string texturePath;      // empty: untextured
    const float* texU = nullptr;  // four texture coordinates per face corner, or null
    const float* texV = nullptr;
};
using LookLoader = std::function<std::unique_ptr<Look>(const LookRequest&)>;

// The loader every new entity goes through; without one entities have no look.
void setLookLoader(LookLoader loader);
std::unique_ptr<Look> loadLook(const LookRequest& request);

class Entity {
public:
    virtual ~Entity() = default;
    virtual Outline outline() const = 0;
    const Look* look() const { return look_.get(); }

protected:
    std::unique_ptr<Look> look_;
};
