#include "ObjModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "FileReport.h"

namespace {

bool openFile(const std::string& path, std::ifstream& in) {
    if (!readableFile(path, kMaxModelFileBytes)) return false;
    in.open(path, std::ios::binary);
    return in.is_open();
}

std::vector<std::string> readLines(std::istream& in) {
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The word after a keyword, as "keyword %s" would read it; false when there is none.
bool wordAfter(const std::string& line, const char* keyword, std::string& word) {
    if (!startsWith(line, keyword)) return false;
    size_t i = std::char_traits<char>::length(keyword);
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    if (end == i) return false;
    word = line.substr(i, end - i);
    return true;
}

// Values read by the scan patterns; a pattern that matches only part of a line leaves
// the rest as the previous line of its kind left them.
struct FaceScratch {
    int v[4] = {0, 0, 0, 0}, t[4] = {0, 0, 0, 0}, n = 0;
};

ObjFace readFace(const std::string& line, FaceScratch& s, int material) {
    const char* c = line.c_str();
    ObjFace f;
    f.four = std::count(line.begin(), line.end(), ' ') == 4;
    bool doubleSlash = line.find("//") != std::string::npos;
    bool slash = line.find('/') != std::string::npos;
    if (f.four) {
        if (doubleSlash)
            std::sscanf(c, "f %d//%d %d//%d %d//%d %d//%d", &s.v[0], &s.n, &s.v[1], &s.n, &s.v[2], &s.n, &s.v[3], &s.n);
        else if (slash)
            std::sscanf(c, "f %d/%d/%d %d/%d/%d %d/%d/%d %d/%d/%d", &s.v[0], &s.t[0], &s.n, &s.v[1], &s.t[1], &s.n,
                        &s.v[2], &s.t[2], &s.n, &s.v[3], &s.t[3], &s.n);
        else std::sscanf(c, "f %d %d %d %d", &s.v[0], &s.v[1], &s.v[2], &s.v[3]);
    } else {
        if (doubleSlash) std::sscanf(c, "f %d//%d %d//%d %d//%d", &s.v[0], &s.n, &s.v[1], &s.n, &s.v[2], &s.n);
        else if (slash)
            std::sscanf(c, "f %d/%d/%d %d/%d/%d %d/%d/%d", &s.v[0], &s.t[0], &s.n, &s.v[1], &s.t[1], &s.n, &s.v[2],
                        &s.t[2], &s.n);
        else std::sscanf(c, "f %d %d %d", &s.v[0], &s.v[1], &s.v[2]);
    }
    int count = f.four ? 4 : 3;
    for (int i = 0; i < count; ++i) f.corners[i] = s.v[i];
    if (slash) f.normalIndex = s.n;
    if (slash && !doubleSlash) {
        f.hasTextureIndices = true;
        for (int i = 0; i < count; ++i) f.textureIndices[i] = s.t[i];
    }
    f.material = material;
    return f;
}

void clearModel(ObjModel& m) { m = ObjModel(); }

// Whether every corner of the face names a vertex read, and a texture coordinate read where
// it sends one.
bool faceFits(const ObjModel& m, const ObjFace& f) {
    const int vertexCount = static_cast<int>(m.vertices.size());
    const int texCount = static_cast<int>(m.textureCoordinates.size());
    const bool materialTextured =
        f.material >= 0 && f.material < static_cast<int>(m.materials.size()) && m.materials[f.material].texture != -1;
    const bool sendTex = m.hasTextureCoordinates && materialTextured && f.hasTextureIndices;
    for (int i = 0; i < (f.four ? 4 : 3); ++i) {
        if (f.corners[i] < 1 || f.corners[i] > vertexCount) return false;
        if (sendTex && (f.textureIndices[i] < 1 || f.textureIndices[i] > texCount)) return false;
    }
    return true;
}

// What keeps a model that was read from drawing as its file means, or nothing.
std::string modelProblem(const ObjModel& m, const std::string& path, const std::string& materialDir) {
    const auto fitting =
        std::count_if(m.faces.begin(), m.faces.end(), [&](const ObjFace& f) { return faceFits(m, f); });
    if (fitting == 0) return path + " holds no face that can be drawn";
    std::string library;
    for (const std::string& line : m.lines) {
        std::string name;
        if (wordAfter(line, "mtllib", name)) library = materialDir + name;
        if (!wordAfter(line, "usemtl", name)) continue;
        if (std::none_of(m.materials.begin(), m.materials.end(), [&](const ObjMaterial& x) { return x.name == name; }))
            return path + " uses the material " + name + ", which " +
                   (library.empty() ? "no material file is named to hold" : library + " does not hold");
    }
    const auto left = static_cast<long>(m.faces.size()) - fitting;
    if (left > 0)
        return path + ": " + std::to_string(left) + " of its " + std::to_string(m.faces.size()) +
               " faces name a corner it does not hold; they are left out";
    return {};
}

}  // namespace

bool readMaterials(const std::string& path, const TextureLoader& load, const std::string& materialDir,
                   std::vector<ObjMaterial>& materials) {
    std::ifstream in;
    if (!openFile(path, in)) return false;
    const size_t before = materials.size();
    readMaterials(in, load, materialDir, materials);
    if (materials.size() == before) reportFile(path, path + " holds no material");
    return true;
}

void readMaterials(std::istream& in, const TextureLoader& load, const std::string& materialDir,
                   std::vector<ObjMaterial>& materials) {
    const std::vector<std::string> lines = readLines(in);
    bool started = false;
    ObjMaterial current;  // values carry over from one material to the next
    std::string imageName;
    int lastTexture = -1;
    auto finish = [&] {
        ObjMaterial m = current;
        m.texture = imageName.empty() ? -1 : lastTexture;
        imageName.clear();
        materials.push_back(m);
    };
    for (const std::string& line : lines) {
        const char* c = line.c_str();
        if (startsWith(line, "#")) continue;
        if (startsWith(line, "new")) {
            if (started) finish();
            started = false;
            wordAfter(line, "newmtl", current.name);
        } else if (startsWith(line, "Ns")) {
            std::sscanf(c, "Ns %f", &current.shininess);
            started = true;
        } else if (startsWith(line, "Ka")) {
            std::sscanf(c, "Ka %f %f %f", &current.ambient[0], &current.ambient[1], &current.ambient[2]);
            started = true;
        } else if (startsWith(line, "Kd")) {
            std::sscanf(c, "Kd %f %f %f", &current.diffuse[0], &current.diffuse[1], &current.diffuse[2]);
            started = true;
        } else if (startsWith(line, "Ks")) {
            std::sscanf(c, "Ks %f %f %f", &current.specular[0], &current.specular[1], &current.specular[2]);
            started = true;
        } else if (startsWith(line, "Ni")) {
            std::sscanf(c, "Ni %f", &current.opticalDensity);
            started = true;
        } else if (startsWith(line, "d ")) {
            std::sscanf(c, "d %f", &current.alpha);
            started = true;
        } else if (startsWith(line, "il")) {
            std::sscanf(c, "illum %d", &current.illumination);
            started = true;
        } else if (startsWith(line, "ma")) {
            std::string name;
            if (wordAfter(line, "map_Kd", name)) {
                imageName = name;
                lastTexture = static_cast<int>(load(materialDir + name));
            }
            started = true;
        }
    }
    if (started) finish();
}

bool readObjModel(const std::string& path, const TextureLoader& load, ObjModel& model, const std::string& materialDir) {
    std::ifstream in;
    if (!openFile(path, in)) {
        clearModel(model);
        std::cout << "Nor oepened" << std::endl;
        return false;
    }
    if (!readObjModel(in, load, model, materialDir)) return false;
    const std::string problem = modelProblem(model, path, materialDir);
    if (!problem.empty()) reportFile(path, problem);
    return true;
}

bool readObjModel(std::istream& in, const TextureLoader& load, ObjModel& model, const std::string& materialDir) {
    clearModel(model);
    model.lines = readLines(in);
    int material = 0;
    float vx = 0, vy = 0, vz = 0, nx = 0, ny = 0, nz = 0, tu = 0, tv = 0;
    FaceScratch face;
    for (const std::string& line : model.lines) {
        const char* c = line.c_str();
        if (startsWith(line, "#")) continue;
        if (startsWith(line, "v ")) {
            std::sscanf(c, "v %f %f %f", &vx, &vy, &vz);
            model.vertices.push_back({vx, vy, vz});
        } else if (startsWith(line, "vn")) {
            std::sscanf(c, "vn %f %f %f", &nx, &ny, &nz);
            model.normals.push_back({nx, ny, nz});
            model.hasNormals = true;
        } else if (startsWith(line, "f")) {
            model.faces.push_back(readFace(line, face, material));
        } else if (startsWith(line, "use")) {
            std::string name;
            if (!wordAfter(line, "usemtl", name)) continue;
            for (size_t i = 0; i < model.materials.size(); ++i)
                if (model.materials[i].name == name) {
                    material = static_cast<int>(i);
                    break;
                }
        } else if (startsWith(line, "mtll")) {
            std::string name;
            if (!wordAfter(line, "mtllib", name) ||
                !readMaterials(materialDir + name, load, materialDir, model.materials)) {
                std::cout << "connot open the material file" << std::endl;
                clearModel(model);
                return false;
            }
        } else if (startsWith(line, "vt")) {
            std::sscanf(c, "vt %f %f", &tu, &tv);
            model.textureCoordinates.push_back({tu, 1 - tv});
            model.hasTextureCoordinates = true;
        }
    }
    model.hasMaterials = !model.materials.empty();
    return true;
}

std::vector<ModelCommand> compileModel(const ObjModel& m) {
    std::vector<ModelCommand> out;
    const int materialCount = static_cast<int>(m.materials.size());
    int last = -1;
    for (const ObjFace& f : m.faces) {
        if (!faceFits(m, f)) continue;
        const int corners = f.four ? 4 : 3;
        const bool materialTextured =
            f.material >= 0 && f.material < materialCount && m.materials[f.material].texture != -1;
        const bool sendTex = m.hasTextureCoordinates && materialTextured && f.hasTextureIndices;

        if (f.material != last && m.hasMaterials && f.material >= 0 && f.material < materialCount) {
            ModelCommand use{ModelCommand::UseMaterial};
            use.material = f.material;
            out.push_back(use);
            last = f.material;
        }
        out.push_back({f.four ? ModelCommand::BeginQuads : ModelCommand::BeginTriangles});
        for (int i = 0; i < corners; ++i) {
            if (sendTex) {
                ModelCommand t{ModelCommand::TexCoord};
                const auto& tc = m.textureCoordinates[f.textureIndices[i] - 1];
                t.v[0] = tc[0];
                t.v[1] = tc[1];
                out.push_back(t);
            }
            ModelCommand v{ModelCommand::Vertex};
            const auto& p = m.vertices[f.corners[i] - 1];
            v.v[0] = p[0];
            v.v[1] = p[1];
            v.v[2] = p[2];
            out.push_back(v);
        }
        out.push_back({ModelCommand::End});
    }
    return out;
}

Box commandBounds(const std::vector<ModelCommand>& commands) {
    Box b{{0, 0, 0}, {0, 0, 0}};
    bool first = true;
    for (const ModelCommand& c : commands) {
        if (c.kind != ModelCommand::Vertex) continue;
        for (int k = 0; k < 3; ++k) {
            if (first || c.v[k] < b.min[k]) b.min[k] = c.v[k];
            if (first || c.v[k] > b.max[k]) b.max[k] = c.v[k];
        }
        first = false;
    }
    return b;
}

std::vector<ModelCommand> leftStateOf(const std::vector<ModelCommand>& commands) {
    const ModelCommand* material = nullptr;
    const ModelCommand* texCoord = nullptr;
    for (const ModelCommand& c : commands) {
        if (c.kind == ModelCommand::UseMaterial) material = &c;
        if (c.kind == ModelCommand::TexCoord) texCoord = &c;
    }
    std::vector<ModelCommand> state;
    if (material) state.push_back(*material);
    if (texCoord) state.push_back(*texCoord);
    return state;
}
