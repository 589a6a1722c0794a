#pragma once
// What a scene object keeps of its OBJ file, and the flat arrays it is drawn from.
#include <string>
#include <vector>

struct ObjCorner {
    int vertex = -1, normal = -1, texcoord = -1;  // indices into the lists; -1: none
};

struct ObjModel {
    std::string name;                // of the first shape
    std::vector<ObjCorner> corners;  // of the first shape's faces, in order
    std::vector<int> faceCorners;    // corner count of every face (3 once triangulated)
    std::vector<float> vertices;     // 3 per vertex
    std::vector<float> normals;      // 3 per normal
    std::vector<float> texcoords;    // 2 per texture coordinate
};

struct FlatArrays {
    std::vector<float> vertices;   // 3 per corner
    std::vector<float> normals;    // 3 per corner, z negated
    std::vector<float> texcoords;  // 2 per corner, v as in the file
    int corners = 0;
};

// One entry per corner in every array: a corner without a normal or texture coordinate,
// or with an index outside its list, gets zeros, so the three arrays stay aligned.
FlatArrays toFlatArrays(const ObjModel& model);

// The text with every skin-weight line ("vw ...") left empty, line breaks kept: the game uses
// no weights, and the loader converts a weight's joint to int unchecked, however large.
std::string withoutSkinWeights(std::string text);
