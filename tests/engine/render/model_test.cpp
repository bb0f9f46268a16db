/*
 * Writes small binary glTF files into the test's data and loads them through the asset store, as a
 * whole template or as a single part named after the '#'. The tests follow a model from its bytes
 * to the objects made from it, and check the change of axes, the failure of broken files, the
 * sharing of parts and the private copies that components make. Most start from the same Sail
 * model, a mesh on a child of a turned node.
 */
#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/registration.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class ModelTest : public test::WorldTest {
protected:
    ModelTest() { RegisterRenderTypes(); }

    /// A file whose one accessor holds that many corners of a triangle that faces +z.
    void WriteModel(const std::string& name, std::string_view members, int corners = 3) {
        constexpr std::array<float, 9> Corners{0, 0, 0, 1, 0, 0, 0, 1, 0};
        std::string json = fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
            "buffers": [{{"byteLength": 36}}], "bufferViews": [{{"buffer": 0, "byteLength": 36}}],
            "accessors": [{{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": {}}}], {}}})",
                                       corners, members);
        // Chunks of a binary glTF must have a length that divides by 4, and JSON is padded with
        // spaces. The padding has to come before the length is written.
        json.resize((json.size() + 3) / 4 * 4, ' ');
        const auto bytes = [](const auto& value) {
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        const auto number = [&](std::size_t value) { return bytes(static_cast<std::uint32_t>(value)); };
        // The length 4 is given because the literal would otherwise end at its zero byte and lose
        // it, which would shift all that follows.
        const std::string chunks =
            number(json.size()) + "JSON" + json + number(sizeof Corners) + std::string("BIN\0", 4) + bytes(Corners);
        WriteData(name, "glTF" + number(2) + number(12 + chunks.size()) + chunks);
    }

    static constexpr std::string_view Sail = R"(
        "nodes": [{"name": "Mast", "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678], "children": [1]},
                  {"name": "Sail", "mesh": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,5,1]}],
        "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
        "materials": [{"name": "Sail", "alphaMode": "BLEND", "emissiveFactor": [1, 0, 0],
                       "pbrMetallicRoughness": {"baseColorFactor": [0.214, 1, 1, 0.25]}}])";
};

TEST_F(ModelTest, IsMirroredIntoOurSpaceWithItsFrontKept) {
    WriteModel("boat.glb", Sail);
    Instantiate(*Assets().Load<Template>("boat.glb"));
    const Transform& sail = Find("boat/Mast/Sail").GetTransform();
    // The mast's quarter turn about y takes the sail's offset (0, 0, 5) to (5, 0, 0), and adding
    // (1, 2, 3) gives (6, 2, 3). Mirroring negates x.
    EXPECT_LT(glm::distance(sail.Position(), Vector3(-6, 2, 3)), 1e-4f);
    EXPECT_EQ(sail.LocalScale(), Vector3(2));

    const Ref<Mesh> mesh = Assets().Load<Mesh>("boat.glb#Sail");
    EXPECT_EQ(mesh->Vertices().at(1), Vector3(-1, 0, 0));
    // The file has no normals, so this one comes from the corners. Mirroring x alone would turn
    // the triangle round to -z; its winding has to be swapped as well.
    EXPECT_EQ(mesh->Normals().at(0), Vector3(0, 0, 1));

    const Ref<Material> material = Assets().Load<Material>("boat.glb#Sail.material");
    EXPECT_EQ(First<MeshRenderer>().SharedMaterial(), material);
    // The file's colour factors are linear: 0.214 is about 0.5 in sRGB. Alpha is no colour and
    // stays as it is.
    EXPECT_NEAR(material->baseColor.r, 0.5f, 0.002f);
    EXPECT_EQ(material->baseColor.a, 0.25f);
    EXPECT_NEAR(material->emissiveColor.r, 1, 1e-5f);
    EXPECT_TRUE(material->isTransparent);
}

TEST_F(ModelTest, ABrokenFileFailsTheLoadAndLeavesNothing) {
    WriteData("text.glb", "no model");
    WriteModel("overrun.glb", Sail, 6);
    WriteModel("ring.glb", R"("nodes": [{"children": [0]}],
                              "meshes": [{"name": "Part", "primitives": [{"attributes": {"POSITION": 0}}]}])");
    WriteModel("dangling.glb", R"("nodes": [{"mesh": 4}])");
    // In turn: no glTF at all, 6 corners of 12 bytes in a view of 36 bytes, a node that is its own
    // child, and a mesh index without a mesh.
    for (const char* key : {"text.glb", "overrun.glb", "ring.glb", "dangling.glb"}) {
        EXPECT_THROW(Assets().LoadAny(key), DataError) << key;
    }
    // The mesh in this file is sound in itself, yet it must not stay behind when the nodes fail.
    EXPECT_FALSE(Assets().IsLoaded("ring.glb#Part"));
}

TEST_F(ModelTest, PartsThatAreInUseSurviveASweepAndServeTheReloadedModel) {
    WriteModel("boat.glb", Sail);
    const Ref<Mesh> mesh = Assets().Load<Mesh>("boat.glb#Sail");
    Assets().UnloadUnused();
    RunFrames();
    EXPECT_FALSE(Assets().IsLoaded("boat.glb"));
    Instantiate(*Assets().Load<Template>("boat.glb"));
    // The same object, not an equal one: the reload has to find the part that the reference kept
    // alive.
    EXPECT_EQ(First<MeshFilter>().SharedMesh(), mesh);
}

TEST_F(ModelTest, OwnCopiesLeaveTheAssetsAlone) {
    WriteModel("boat.glb", Sail);
    Instantiate(*Assets().Load<Template>("boat.glb"));
    auto& filter = First<MeshFilter>();
    Mesh& mesh = filter.OwnMesh();
    mesh.SetVertices(std::array{Vector3(), Vector3(4, 0, 0), Vector3(0, 0, 2)});
    mesh.RecomputeNormals();
    mesh.RecomputeBounds();
    EXPECT_EQ(mesh.Normals().at(0), WorldUp);
    // Extents are half sizes: x runs from 0 to 4 and z from 0 to 2.
    EXPECT_EQ(mesh.GetBounds().extents, Vector3(2, 0, 1));
    EXPECT_EQ(filter.SharedMesh()->Vertices().at(1), Vector3(-1, 0, 0));
    EXPECT_THROW(mesh.SetVertices({}), ArgumentError);

    auto& renderer = First<MeshRenderer>();
    renderer.OwnMaterial().SetColor("baseColor", Black);
    EXPECT_EQ(renderer.OwnMaterial().GetColor("baseColor"), Black);
    EXPECT_NE(renderer.SharedMaterial()->baseColor, Black);
    EXPECT_THROW(renderer.OwnMaterial().SetColor("shine", Black), ArgumentError);
}

}
}
