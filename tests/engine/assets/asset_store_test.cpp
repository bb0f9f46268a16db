/*
 * Loads JSON assets, templates and scenes with two small test types, and checks how references
 * resolve, how errors are reported and how long assets stay loaded. The fixture registers the
 * types and writes a file of tunings and a template whose parts point at each other. The tests
 * then make scenes from these and read the resulting gadgets by path. Unloading and async loading
 * take effect as frames run, so the tests run frames before they look. A last test covers plain
 * records, which go to JSON and back without a world.
 */
#include "engine/assets/record_json.h"
#include "engine/assets/template.h"
#include "engine/core/scene_event.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// An asset that can refer to another of its kind, so a test can see whether a reference from asset
// to asset keeps the second one loaded.
class Tuning final : public Asset {
public:
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("speed", &Tuning::speed).Field("next", &Tuning::next).Field("spawn", &Tuning::spawn);
    }

    float speed = 1;
    Ref<Tuning> next;
    Ref<Template> spawn;
};

class Gadget final : public Component {
public:
    static void Describe(TypeBuilder<Gadget>& type) {
        // Data and events write level through SetLevel. uses is state, not a field, so scene data
        // that sets it is refused as if the name did not exist.
        type.Field("tuning", &Gadget::tuning)
            .Field("peers", &Gadget::peers)
            .Field("level", &Gadget::level, &Gadget::SetLevel)
            .Field("onUse", &Gadget::onUse)
            .State("uses", &Gadget::uses)
            .Method("Link", &Gadget::Link);
    }

    void SetLevel(float value) { level = value; }
    void Link(Ref<Gadget> peer) { peers.push_back(peer); }

    Ref<Tuning> tuning;
    std::vector<Ref<Gadget>> peers;
    float level = 0;
    SceneEvent<float> onUse;
    int uses = 0;
};

class AssetStoreTest : public test::WorldTest {
protected:
    AssetStoreTest() {
        RegisterTypes<Tuning, Gadget>();
        WriteData("tunings.json", R"({"slow": {"type": "Tuning"},
                                      "fast": {"type": "Tuning", "speed": 9, "next": "tunings#slow"}})");
        // A path starting with "./" is relative to the object that holds it, and "/" inside a
        // template means the root of the instance. The first onUse entry passes the event's own
        // float on to level; the second calls Link with the fixed argument "/".
        WriteData("pair.json", R"({
            "name": "Pair",
            "components": [{"type": "Gadget", "tuning": "tunings#fast", "peers": ["./Child"],
                            "onUse": ["./Child:Gadget.level", ["/Child:Gadget.Link", "/"]]}],
            "children": [{"name": "Child", "components": [{"type": "Gadget", "level": 2}]}]})");
    }

    static Gadget& GadgetAt(std::string_view path) { return *Find(path).GetComponent<Gadget>(); }
};

TEST_F(AssetStoreTest, InstancesLinkWithinThemselvesShareAssetsAndTakeEdits) {
    // An edit key with a colon addresses a component, one without it the object itself.
    LoadObjects(R"([
        {"template": "pair", "name": "One", "edit": {"Child:Gadget": {"peers": ["/Two"]}}},
        {"template": "pair", "name": "Two", "position": [1, 2, 3], "edit": {"Child": {"tag": "Edited"}}}])");
    // "./Child" is written once in the template, yet each instance gets its own child.
    EXPECT_THAT(GadgetAt("Two").peers, ElementsAre(&GadgetAt("Two/Child")));
    // The edit belongs to the scene, so here "/Two" starts at the scene's roots and leads to the
    // other instance.
    EXPECT_THAT(GadgetAt("One/Child").peers, ElementsAre(&GadgetAt("Two")));
    // The child has no position of its own and so stands where its parent was placed.
    EXPECT_EQ(FindTagged("Edited")->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(GadgetAt("One").tuning, GadgetAt("Two").tuning);

    // The 7 reaches level, and the fixed "/" links the child to Two. One's child keeps the
    // template's 2, so instances do not share listeners.
    GadgetAt("Two").onUse.Invoke(7);
    EXPECT_EQ(GadgetAt("Two/Child").level, 7);
    EXPECT_THAT(GadgetAt("Two/Child").peers, ElementsAre(&GadgetAt("Two")));
    EXPECT_EQ(GadgetAt("One/Child").level, 2);
}

TEST_F(AssetStoreTest, BrokenDataGivesOneErrorWithFileAndPlaceAndChangesNothing) {
    WriteData("loop.json", R"({"name": "Loop", "children": [{"template": "loop"}]})");
    WriteData("broken.json", R"({"type": "Tuning", "speed": "high"})");
    LoadObjects(R"([{"name": "Running"}])");

    // The pair template stands before the faulty object, so every failing load has assets to drop
    // again. Doubled braces are fmt's escape for single ones.
    const auto withGadget = [](std::string_view fields) {
        return fmt::format(R"({{"objects": [{{"template": "pair"}},
            {{"name": "A", "components": [{{"type": "Gadget", {}}}]}}]}})",
                           fields);
    };
    // The place depends on the fault: a line for broken JSON, an object path for scene data, an
    // index such as peers[1] for a list entry, and file and field for a faulty asset.
    const std::pair<std::string, std::string> cases[] = {
        {"{\"objects\": [\n{\"name\": \"A\"", "line 2"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gizmo"}]}]})", R"(/A: unknown type "Gizmo")"},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})", "/A.layer"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", R"(/A: an object has no member "colour")"},
        {R"({"objects": [{"template": "loop"}]})", "holds itself"},
        {R"({"include": ["scenes/Bad"]})", "included twice"},
        {R"({"include": ["../outside"]})", "no file"},
        {withGadget(R"("size": 1)"), R"(/A:Gadget: Gadget has no field "size")"},
        {withGadget(R"("uses": 1)"), R"(no field "uses")"},
        {withGadget(R"("peers": [".", "/Nobody"])"), R"(/A:Gadget.peers[1]: there is no object "Nobody")"},
        {withGadget(R"("tuning": "pair")"), R"(/A:Gadget.tuning: "pair" names no Tuning)"},
        {withGadget(R"("tuning": "tunings#none")"), R"(no asset "tunings#none")"},
        {withGadget(R"("tuning": "broken")"), "broken.json.speed: a number is expected"},
        {withGadget(R"("onUse": [":Gadget.Fly"])"), R"(/A:Gadget.onUse[0]: Gadget has no method "Fly")"},
        {withGadget(R"("onUse": [":Gadget.enabled"])"), "does not take the values of this event"},
    };
    for (const auto& [text, expected] : cases) {
        // Each case overwrites the same file, so the loader has to read it anew every time.
        WriteData("scenes/Bad.json", text);
        const auto load = Assets().LoadSceneAsync("Bad");
        RunFrames(2);
        EXPECT_EQ(load.Status(), LoadStatus::Failed);
        // A single matcher in ElementsAre means exactly one error. Taking the errors also empties
        // the list for the next case.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("scenes/Bad.json"), HasSubstr(expected))));
        // Find throws when nothing is there, so this shows that the earlier scene is still
        // running.
        EXPECT_NO_THROW(Find("Running"));
        EXPECT_FALSE(Assets().IsLoaded("pair") || Assets().IsLoaded("tunings#fast"));
    }
}

TEST_F(AssetStoreTest, AssetsOutliveScenesUntilNothingRefersToThem) {
    LoadObjects(R"([{"template": "pair"}])");
    // The change is made in memory only, where the file says 9; it marks this very object for the
    // check below.
    GadgetAt("Pair").tuning->speed = 5;
    // Live instances do not hold their template, so pair goes. The gadget holds fast, and fast
    // holds slow through next, so both stay.
    Assets().UnloadUnused();
    RunFrames();
    EXPECT_FALSE(Assets().IsLoaded("pair"));
    EXPECT_TRUE(Assets().IsLoaded("tunings#slow"));

    LoadObjects("[]");
    // 5 instead of 9 proves that the asset outlived its scene and was not read again.
    EXPECT_EQ(Assets().Load<Tuning>("tunings#fast")->speed, 5);
    Assets().UnloadUnused();
    RunFrames();
    EXPECT_FALSE(Assets().IsLoaded("tunings#fast") || Assets().IsLoaded("tunings#slow"));
}

TEST_F(AssetStoreTest, TheLastHandleToBeReleasedUnloadsTheAsset) {
    const auto first = Assets().LoadAsync<Template>("pair");
    const auto second = Assets().LoadAsync<Template>("pair");
    const auto dropped = Assets().LoadAsync<Template>("pair");
    // Given up before it finishes, this handle counts as failed, while the two others still get
    // the asset.
    dropped.Release();
    EXPECT_FALSE(first.Result());
    RunFrames();
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(dropped.Status(), LoadStatus::Failed);

    // One handle is left, so the asset has to stay until that one is released too.
    first.Release();
    RunFrames();
    EXPECT_TRUE(Assets().IsLoaded("pair"));
    second.Release();
    RunFrames();
    EXPECT_FALSE(Assets().IsLoaded("pair"));
}

struct Note {
    static void Describe(TypeBuilder<Note>& type) {
        type.Field("text", &Note::text).Field("stamp", &Note::stamp).Field("shares", &Note::shares);
    }

    std::string text = "none";
    std::int64_t stamp = 0;
    std::vector<float> shares;
};

TEST(Records, GoToJsonAndBackAndForgiveOnlyMissingOrExtraMembers) {
    // The text must stay unescaped, the stamp needs more than 32 bits, and 0.1 must not come back
    // with the extra digits of a float. Members are written in the order of Describe.
    const std::string json = R"({"text":"سلام","stamp":1798300000123,"shares":[0.1]})";
    EXPECT_EQ(RecordToJson(RecordFromJson<Note>(json)), json);
    // A null counts as missing and leaves the default in place.
    EXPECT_EQ(RecordFromJson<Note>(R"({"text": null, "other": 1})").text, "none");
    // The wrong outer type, a wrong member type, and nesting so deep that it must end in an error
    // and not in a stack overflow.
    for (const std::string& bad : {std::string("[]"), std::string(R"({"stamp": "x"})"), std::string(100'000, '[')}) {
        EXPECT_THROW(RecordFromJson<Note>(bad), DataError);
    }
    // A stored record that breaks off in a long text is quoted in a short part.
    try {
        RecordFromJson<Note>(R"({"text": ")" + std::string(4 << 20, 'x'));
        ADD_FAILURE() << "A broken record is read.";
    } catch (const DataError& error) {
        // The size counts bytes, with the file name, place and quote included, against a text of 4
        // MiB.
        EXPECT_LT(std::string_view(error.what()).size(), 400u);
        EXPECT_THAT(error.what(), testing::HasSubstr("xxx…"));
    }
}

}
}
