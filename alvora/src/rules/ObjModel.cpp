#include "ObjModel.h"

#include <algorithm>

namespace {

void append(std::vector<float>& out, const std::vector<float>& list, int index, int width) {
    const bool valid = index >= 0 && static_cast<size_t>(index + 1) * width <= list.size();
    for (int i = 0; i < width; ++i) out.push_back(valid ? list[static_cast<size_t>(index) * width + i] : 0.0f);
}

}  // namespace

FlatArrays toFlatArrays(const ObjModel& m) {
    FlatArrays a;
    size_t next = 0;
    for (int count : m.faceCorners) {
        for (int i = 0; i < count && next < m.corners.size(); ++i, ++next) {
            const ObjCorner& c = m.corners[next];
            append(a.vertices, m.vertices, c.vertex, 3);
            append(a.normals, m.normals, c.normal, 3);
            a.normals.back() = -a.normals.back();
            append(a.texcoords, m.texcoords, c.texcoord, 2);
            ++a.corners;
        }
    }
    return a;
}

std::string withoutSkinWeights(std::string text) {
    // Lines end at \n, \r or \r\n and start after blanks and tabs, as the loader reads them.
    const auto lineEnd = [&](size_t from) { return std::min(text.find_first_of("\r\n", from), text.size()); };
    for (size_t start = 0; start < text.size();) {
        const size_t end = lineEnd(start);
        const size_t token = std::min(text.find_first_not_of(" \t", start), end);
        if (end - token >= 3 && text[token] == 'v' && text[token + 1] == 'w' &&
            (text[token + 2] == ' ' || text[token + 2] == '\t')) {
            text.erase(start, end - start);
            start = lineEnd(start) + 1;
        } else {
            start = end + 1;
        }
    }
    return text;
}
