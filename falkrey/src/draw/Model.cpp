#include "Model.h"

#include <GL/gl.h>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <iostream>
#include <vector>

namespace {

struct Vertex { float position[3], normal[3], uv[2]; };
struct MeshData { std::vector<Vertex> vertices; std::vector<unsigned> indices; };

// Kept until the program exits.
std::vector<MeshData> meshes;

void collect(const aiScene* scene, const aiNode* node) {
    for (unsigned m = 0; m < node->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[node->mMeshes[m]];
        MeshData data;
        data.vertices.reserve(mesh->mNumVertices);
        for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
            Vertex v{};
            const aiVector3D& p = mesh->mVertices[i];
            v.position[0] = p.x; v.position[1] = p.y; v.position[2] = p.z;
            if (mesh->HasNormals()) {
                const aiVector3D& n = mesh->mNormals[i];
                v.normal[0] = n.x; v.normal[1] = n.y; v.normal[2] = n.z;
            }
            if (mesh->HasTextureCoords(0)) {
                v.uv[0] = mesh->mTextureCoords[0][i].x;
                v.uv[1] = mesh->mTextureCoords[0][i].y;
            }
            data.vertices.push_back(v);
        }
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            for (unsigned k = 0; k < face.mNumIndices; ++k)
                if (face.mIndices[k] < data.vertices.size()) data.indices.push_back(face.mIndices[k]);
        }
        meshes.push_back(std::move(data));
    }
    for (unsigned c = 0; c < node->mNumChildren; ++c) collect(scene, node->mChildren[c]);
}

}  // namespace

void buildModelList(unsigned list, const std::string& path) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(
        path, aiProcess_JoinIdenticalVertices | aiProcess_Triangulate | aiProcess_GenSmoothNormals |
                  aiProcess_FlipUVs);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        std::cout << "ERROR::ASSIMP:: " << importer.GetErrorString() << std::endl;
    } else {
        collect(scene, scene->mRootNode);
    }

    glPushMatrix();
    glNewList(list, GL_COMPILE);
    glTranslated(30, 25, -80);
    glBegin(GL_TRIANGLES);
    for (const MeshData& mesh : meshes) {
        for (unsigned i : mesh.indices) {
            const Vertex& v = mesh.vertices[i];
            glNormal3fv(v.normal);
            glTexCoord2fv(v.uv);
            glVertex3fv(v.position);
        }
    }
    glEnd();
    glEndList();
    glPopMatrix();
}

void drawModel(unsigned list) {
    // Not undone: nothing later in the frame depends on the model-view matrix.
    glScaled(0.05, 0.05, 0.05);
    glCallList(list);
}
