#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileReport.h"
#include "ObjModel.h"
#include "TempDir.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A temporary directory with the model's files; the MTL and images are read from it.
class ObjModelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(tmp.path().empty()); }

    void write(const std::string& name, const std::string& text) { tmp.write(name, text); }
    bool read(const std::string& obj) {
        write("m.obj", obj);
        return readObjModel(dir + "m.obj", rec.loader(), model, dir);
    }
    int count(ModelCommand::Kind kind) const {
        int n = 0;
        for (const ModelCommand& c : compileModel(model)) n += c.kind == kind;
        return n;
    }

    const support::TempDir tmp{"brenmoor-obj"};
    const std::string dir = tmp.path() + "/";
    RecordingLoader rec;
    ObjModel model;
};

const char* const kSquare =
    "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
    "vn 0 0 1\n";

}  // namespace

TEST_F(ObjModelTest, FourSpacesMakeAQuadAndAnyOtherCountATriangle) {
    ASSERT_TRUE(read(std::string(kSquare) + "f 1 2 3 4\nf 1 2 3 4 \nf 1/1/1 2/2/1 3/3/1 4/4/1\nf 1//1 2//1 3//1\n"));
    ASSERT_EQ(model.faces.size(), 4u);
    EXPECT_TRUE(model.faces[0].four);
    EXPECT_EQ(model.faces[0].corners[3], 4);
    EXPECT_EQ(model.faces[0].normalIndex, -1);
    EXPECT_FALSE(model.faces[1].four) << "a trailing space makes five";
    EXPECT_EQ(model.faces[1].corners[2], 3);
    EXPECT_TRUE(model.faces[2].four);
    EXPECT_EQ(model.faces[2].textureIndices[3], 4);
    EXPECT_FALSE(model.faces[3].four);
    EXPECT_EQ(model.faces[3].normalIndex, 1);
    EXPECT_FALSE(model.faces[3].hasTextureIndices);
    EXPECT_TRUE(model.hasNormals);
    EXPECT_FALSE(model.hasMaterials);

    EXPECT_EQ(count(ModelCommand::BeginQuads), 2);
    EXPECT_EQ(count(ModelCommand::BeginTriangles), 2);
    EXPECT_EQ(count(ModelCommand::Vertex), 14);
    EXPECT_EQ(count(ModelCommand::UseMaterial), 0) << "no mtllib: no material calls";
    EXPECT_EQ(count(ModelCommand::TexCoord), 0) << "no material image: no texture coordinates";
}

TEST_F(ObjModelTest, TextureCoordinatesAreFlippedAndSentOnlyWithAnImage) {
    write("m.mtl",
          "# two materials\nnewmtl plain\nNs 10\nKa 0.1 0.2 0.3\nKs 0.5 0.5 0.5\nd 1\nillum 2\n"
          "newmtl bark\nKa 0.4 0.4 0.4\nmap_Kd bark.png\n");
    ASSERT_TRUE(
        read("mtllib m.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0.25 0.75\nvt 1 0\nvt 1 1\n"
             "usemtl plain\nf 1/1/1 2/2/1 3/3/1\nusemtl bark\nf 1/1/1 2/2/1 3/3/1\n"));
    ASSERT_EQ(model.textureCoordinates.size(), 3u);
    EXPECT_FLOAT_EQ(model.textureCoordinates[0][0], 0.25f);
    EXPECT_FLOAT_EQ(model.textureCoordinates[0][1], 0.25f);

    ASSERT_EQ(model.materials.size(), 2u);
    EXPECT_EQ(model.materials[0].name, "plain");
    EXPECT_EQ(model.materials[0].texture, -1);
    EXPECT_FLOAT_EQ(model.materials[0].ambient[2], 0.3f);
    EXPECT_EQ(model.materials[1].name, "bark");
    EXPECT_FLOAT_EQ(model.materials[1].shininess, 10) << "values carry over";
    EXPECT_FLOAT_EQ(model.materials[1].ambient[0], 0.4f);
    EXPECT_EQ(rec.paths, std::vector<std::string>{dir + "bark.png"});
    EXPECT_EQ(model.materials[1].texture, 1);

    std::vector<ModelCommand> cmds = compileModel(model);
    std::vector<int> used;
    int texCoords = 0;
    for (const ModelCommand& c : cmds) {
        if (c.kind == ModelCommand::UseMaterial) used.push_back(c.material);
        if (c.kind == ModelCommand::TexCoord) ++texCoords;
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1}));
    EXPECT_EQ(texCoords, 3) << "only the face whose material has an image";
}

TEST_F(ObjModelTest, UnknownOrEarlyUsemtlKeepsTheCurrentMaterial) {
    write("m.mtl", "newmtl a\nNs 1\nnewmtl b\nNs 2\n");
    ASSERT_TRUE(
        read("usemtl b\nv 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\nmtllib m.mtl\nusemtl b\nf 1 2 3\n"
             "usemtl nosuch\nf 1 2 3\n"));
    ASSERT_EQ(model.faces.size(), 3u);
    EXPECT_EQ(model.faces[0].material, 0) << "materials are known only after mtllib";
    EXPECT_EQ(model.faces[1].material, 1);
    EXPECT_EQ(model.faces[2].material, 1);
    EXPECT_EQ(count(ModelCommand::UseMaterial), 2);
}

TEST_F(ObjModelTest, MissingFilesGiveFailureWithTheirMessages) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(readObjModel(dir + "absent.obj", rec.loader(), model, dir));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nor oepened\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(read("v 0 0 0\nv 1 0 0\nv 1 1 0\nmtllib absent.mtl\nf 1 2 3\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "connot open the material file\n");
    EXPECT_TRUE(model.vertices.empty());
    EXPECT_TRUE(model.lines.empty());
}

TEST_F(ObjModelTest, APathThatIsNoFileIsReportedAsUnopenable) {
    // A directory opens but reads as nothing; a device could be read without end.
    fs::create_directory(dir + "folder.obj");
    fs::create_directory(dir + "folder.mtl");
    struct {
        std::string objPath, obj, message;
    } cases[] = {
        {dir + "folder.obj", "", "Nor oepened\n"},
        {"/dev/zero", "", "Nor oepened\n"},
        {dir + "m.obj", "v 0 0 0\nmtllib folder.mtl\n", "connot open the material file\n"},
        {dir + "m.obj", "v 0 0 0\nmtllib ../../../../../../../../dev/zero\n", "connot open the material file\n"},
    };
    for (const auto& k : cases) {
        if (!k.obj.empty()) write("m.obj", k.obj);
        testing::internal::CaptureStdout();
        const bool read = readObjModel(k.objPath, rec.loader(), model, dir);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), k.message) << k.objPath << " " << k.obj;
        EXPECT_FALSE(read) << k.objPath << " " << k.obj;
        EXPECT_TRUE(model.lines.empty());
    }
}

namespace {

long peakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

TEST_F(ObjModelTest, AFileTooLargeIsNamedAndReadAsUnopenableWithoutBeingRead) {
    for (const char* huge : {"huge.obj", "huge.mtl"}) {
        std::ofstream(dir + huge).close();
        fs::resize_file(dir + huge, std::uintmax_t(4) << 30);  // sparse: 4 GiB of zeros, no line end
    }
    struct {
        std::string obj, message, huge;
    } cases[] = {
        {"", "Nor oepened\n", "huge.obj"},                                                       // the model itself
        {"v 0 0 0\nmtllib huge.mtl\nf 1 1 1\n", "connot open the material file\n", "huge.mtl"},  // its material file
    };
    for (const auto& k : cases) {
        const std::string objName = k.obj.empty() ? k.huge : "m.obj";
        if (!k.obj.empty()) write(objName, k.obj);
        const long peakBefore = peakResidentKiB();
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const bool read = readObjModel(dir + objName, rec.loader(), model, dir);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), k.message) << k.obj;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(read) << k.obj;
        EXPECT_EQ(err, "brenmoor: " + dir + k.huge + " is 4294967296 bytes, more than " +
                           std::to_string(kMaxModelFileBytes) + "\n");
        EXPECT_TRUE(model.lines.empty() && model.vertices.empty() && model.faces.empty()) << k.obj;
        EXPECT_LT(seconds, 10.0) << k.obj;
        EXPECT_LT(peakResidentKiB() - peakBefore, 64 * 1024) << "KiB taken while refusing " << k.obj;
    }
}

TEST_F(ObjModelTest, StreamsAreReadLikeFiles) {
    write("m.mtl", "newmtl a\nKa 0.5 0.5 0.5\nmap_Kd a.png\n");
    std::istringstream obj(std::string("mtllib m.mtl\n") + kSquare + "usemtl a\nf 1/1/1 2/2/1 3/3/1 4/4/1\n");
    ASSERT_TRUE(readObjModel(obj, rec.loader(), model, dir));
    EXPECT_EQ(model.vertices.size(), 4u);
    ASSERT_EQ(model.materials.size(), 1u);
    EXPECT_EQ(count(ModelCommand::TexCoord), 4);

    std::vector<ObjMaterial> materials;
    std::istringstream mtl("newmtl b\r\nNs 7\r\n");
    readMaterials(mtl, rec.loader(), dir, materials);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].name, "b");
    EXPECT_FLOAT_EQ(materials[0].shininess, 7);
}

TEST_F(ObjModelTest, BadIndicesDropOnlyTheirFace) {
    ASSERT_TRUE(read(std::string(kSquare) + "f 1 2 3\nf 0 2 3\nf -1 2 3\nf 1 2 9\nf\nf 1 2 3 4\nf 2 3 4\n"));
    EXPECT_EQ(count(ModelCommand::BeginTriangles) + count(ModelCommand::BeginQuads), 3);
    for (const ModelCommand& c : compileModel(model)) {
        if (c.kind == ModelCommand::Vertex) {
            EXPECT_LE(c.v[0], 1.0f);
        }
    }

    // A texture index past the list, on a textured material, drops its face too.
    write("t.mtl", "newmtl t\nNs 1\nmap_Kd t.png\n");
    ASSERT_TRUE(read(std::string("mtllib t.mtl\n") + kSquare + "usemtl t\nf 1/1/1 2/2/1 3/9/1\nf 1/1/1 2/2/1 3/3/1\n"));
    EXPECT_EQ(count(ModelCommand::BeginTriangles), 1);
    EXPECT_EQ(count(ModelCommand::TexCoord), 3);
}

TEST_F(ObjModelTest, LongLinesAndPathsAreReadWhole) {
    std::string longName(120, 'n');
    std::string image = std::string(80, 'i') + ".png";
    write(longName + ".mtl", "newmtl " + longName + "\nNs 3\nmap_Kd " + image + "\n");
    std::string longVertex = "v 0.5 0.25 0.125" + std::string(400, ' ') + "\n";  // past any line limit
    ASSERT_TRUE(read("mtllib " + longName + ".mtl\n" + longVertex + "v 1 0 0\nv 1 1 0\nusemtl " + longName +
                     "\nf 1 2 3\n# " + std::string(1000, 'c') + "\n"));
    ASSERT_EQ(model.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(model.vertices[0][2], 0.125f);
    ASSERT_EQ(model.materials.size(), 1u);
    EXPECT_EQ(model.materials[0].name, longName);
    EXPECT_EQ(rec.paths, std::vector<std::string>{dir + image});
    EXPECT_EQ(count(ModelCommand::UseMaterial), 1);
}

TEST_F(ObjModelTest, EachReadStartsAfresh) {
    write("m.mtl", "newmtl a\nNs 1\nmap_Kd a.png\n");
    ASSERT_TRUE(read(std::string("mtllib m.mtl\n") + kSquare + "f 1 2 3 4\n"));
    ASSERT_TRUE(read("v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n"));
    EXPECT_EQ(model.vertices.size(), 3u);
    EXPECT_EQ(model.faces.size(), 1u);
    EXPECT_TRUE(model.materials.empty());
    EXPECT_FALSE(model.hasMaterials);
    EXPECT_FALSE(model.hasTextureCoordinates);
    EXPECT_FALSE(model.hasNormals);
}
