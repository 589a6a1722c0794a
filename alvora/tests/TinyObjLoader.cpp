// The model loader's own code, compiled into the model fuzz target so that the fuzzer
// explores it too (the game links the system's build of the same source).
#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>
