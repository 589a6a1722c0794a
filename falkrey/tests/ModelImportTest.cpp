#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "ModelImport.h"

namespace {

ModelImport twoMeshes() {
    ModelImport import;
    import.imported = true;
    import.log = "Model file could not be opened: ../a.mtl is not a regular file\n";
    ModelVertex v{{1, 2, 3}, {0, 0, 1}, {0.5f, 0.25f}};
    import.meshes.push_back({{v, v, v}, {0, 1, 2}});
    v.position[0] = -7;
    import.meshes.push_back({{v, v, v, v}, {3, 2, 1, 0, 1, 2}});
    return import;
}

// The bytes of a uint64 in the answer at offset at, replaced.
std::string withCount(std::string bytes, std::size_t at, std::uint64_t count) {
    std::memcpy(&bytes[at], &count, sizeof count);
    return bytes;
}

}  // namespace

TEST(ModelImport, ReadsBackWhatWasWritten) {
    const ModelImport sent = twoMeshes();
    ModelImport got;
    ASSERT_TRUE(decodeImport(encodeImport(sent), got));
    EXPECT_TRUE(got.imported);
    EXPECT_EQ(got.log, sent.log);
    ASSERT_EQ(got.meshes.size(), sent.meshes.size());
    for (std::size_t m = 0; m < sent.meshes.size(); ++m) {
        EXPECT_EQ(got.meshes[m].indices, sent.meshes[m].indices);
        ASSERT_EQ(got.meshes[m].vertices.size(), sent.meshes[m].vertices.size());
        EXPECT_EQ(got.meshes[m].vertices[0].position[0], sent.meshes[m].vertices[0].position[0]);
        EXPECT_EQ(got.meshes[m].vertices[0].uv[1], sent.meshes[m].vertices[0].uv[1]);
    }

    ModelImport failed;
    failed.error = "OBJ: no vertices";
    ASSERT_TRUE(decodeImport(encodeImport(failed), got));
    EXPECT_FALSE(got.imported);
    EXPECT_EQ(got.error, failed.error);
    EXPECT_TRUE(got.meshes.empty());
}

// A child that died mid-answer or sent something else is an unread model, never a mesh read
// past its bytes or with an index past its vertices.
TEST(ModelImport, RefusesAnAnswerThatIsNotWhole) {
    const std::string whole = encodeImport(twoMeshes());
    ModelImport got;
    for (std::size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_FALSE(decodeImport(whole.substr(0, cut), got)) << "cut at " << cut << " of " << whole.size();
    EXPECT_FALSE(decodeImport(whole + '\0', got)) << "a byte more";

    const std::size_t meshCountAt = sizeof(std::uint64_t) + twoMeshes().log.size() + 1;
    EXPECT_FALSE(decodeImport(withCount(whole, meshCountAt, ~std::uint64_t{0}), got)) << "a huge mesh count";
    EXPECT_FALSE(decodeImport(withCount(whole, 0, ~std::uint64_t{0}), got)) << "a huge log length";

    ModelImport stray = twoMeshes();
    stray.meshes[1].indices.push_back(4);  // the mesh has vertices 0 to 3
    EXPECT_FALSE(decodeImport(encodeImport(stray), got));
    EXPECT_TRUE(got.meshes.empty());
}
