/*
 * Checks how event channels reach their listeners and how observed variables report writes and
 * combine in expressions. The channel tests record a letter for each listener that hears a raise,
 * so one string shows both who heard and in what order. They also change, break or unload
 * listeners between and during raises. The variable tests need no world and use plain objects.
 */
#include <limits>

#include "foundation/events/mapped_channels.h"
#include "foundation/events/typed_channels.h"
#include "foundation/variables/observed_variables.h"
#include "tests/foundation/foundation_test.h"

namespace {

using namespace Logic::Global;
using testing::ElementsAre;
using testing::SizeIs;

class ChannelTest : public test::FoundationTest {
protected:
    // The channel and the action are set before the component joins an object, since a listener
    // without a channel reports errors. The letter is noted before the action runs, so a listener
    // that throws is still recorded.
    VoidEventListener& Listen(
        char name, std::function<void()> action = [] {}) {
        auto listener = std::make_unique<VoidEventListener>();
        listener->eventChannel = channel;
        listener->actions.AddListener([this, name, action] { heard += name, action(); });
        return static_cast<VoidEventListener&>(engine::CreateObject("Listener").AddComponent(std::move(listener)));
    }

    std::string Raise() {
        heard.clear();
        // The guard keeps a listener's exception from ending the test; its message is later found
        // among the errors.
        engine::Guarded(nullptr, [this] { channel.Raise(); });
        return heard;
    }

    // The listeners live in the base's world, which would otherwise outlast `channel` and `heard`,
    // as members of this class are destroyed first.
    ~ChannelTest() override { world.reset(); }

    VoidEventChannel channel;
    std::string heard;
};

TEST_F(ChannelTest, ListenersHearInOrderOfEnablingAndChangesWaitForTheNextRaise) {
    std::function<void()> meddle = [] {};
    auto& a = Listen('a', [&] { meddle(); });
    auto& b = Listen('b');
    auto& c = Listen('c');
    c.SetEnabled(false);

    // All three changes happen while `a` is being called. `b` still hears this raise and `c` does
    // not; the next raise reaches `c` but not `b`. Destruction waits for the frame, so `c` can
    // still hear then.
    meddle = [&] { b.SetEnabled(false), c.SetEnabled(true), engine::Destroy(c.Owner()); };
    EXPECT_EQ(Raise(), "ab");
    meddle = [] {};
    EXPECT_EQ(Raise(), "ac");

    RunFrames();
    // Enabling again puts a listener at the end: with `b` enabled before `a`, the order becomes
    // `ba`.
    a.SetEnabled(false);
    b.SetEnabled(true);
    a.SetEnabled(true);
    EXPECT_EQ(Raise(), "ba");
}

TEST_F(ChannelTest, AFailureEndsOnlyThatRaiseAndAListenerNeedsItsChannel) {
    bool fails = true;
    Listen('a', [&] {
        // Only the first raise throws, which cuts it off before `b`; the second must reach both.
        if (std::exchange(fails, false)) throw std::runtime_error("Broken");
    });
    Listen('b');
    EXPECT_EQ(Raise(), "a");
    EXPECT_EQ(Raise(), "ab");
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken"));

    Spawn<BoolEventListener>().SetEnabled(false);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(ChannelTest, TheToolkitsListenerServesSeveralChannelsAndSkipsEmptyMappings) {
    WriteData("channels.json", R"({"a": {"type": "Tolmark.Core.BoolEventChannel"},
                                   "b": {"type": "Tolmark.Core.BoolEventChannel"}})");
    // The mapping without a channel stands between two good ones, so `b` switching off below shows
    // that the listener passes over it and goes on.
    LoadObjects(R"([{"name": "A"}, {"name": "B"}, {"name": "L", "components": [
        {"type": "Tolmark.Core.BoolEventListener", "eventChannelMappings": [
            ["channels#a", ["/A.SetActive"]], [null, ["/A.SetActive"]], ["channels#b", ["/B.SetActive"]]]}]}])");
    const auto raise = [](const char* key, bool value) {
        engine::Assets().Load<Tolmark::Core::BoolEventChannel>(key)->Raise(value);
    };
    raise("channels#b", false);
    // An inactive listener must stop hearing on every channel, so `A` stays active after the next
    // raise.
    Find("L").SetActive(false);
    raise("channels#a", false);
    EXPECT_TRUE(Find("A").IsActive());
    EXPECT_FALSE(Find("B").IsActive());
}

TEST(ObservedVariables, TellOfEveryWriteOncePerSubscription) {
    Tolmark::Core::BoolVariable flag;
    std::vector<bool> heard;
    const engine::Callback<bool> note = [&](bool value) { heard.push_back(value); };
    flag.OnValueChanged.Subscribe(note);
    flag.OnValueChanged.Subscribe(note);
    flag.Toggle();
    // This removes one of the two equal subscriptions. `Toggle` was therefore heard twice and the
    // next write once, even though it leaves the value at true.
    flag.OnValueChanged.Unsubscribe(note);
    flag.SetValue(true);
    EXPECT_THAT(heard, ElementsAre(true, true, true));
    EXPECT_FALSE(!flag);
}

TEST(ObservedVariables, OperatorsWrapAndTreatAbsentTextAsEmpty) {
    Tolmark::Tools::IntVariable most, one;
    most.SetValue(std::numeric_limits<int>::max());
    one.SetValue(1);
    // Signed overflow is undefined for plain `int` in C++, so the variable's own operator has to
    // do the wrapping.
    EXPECT_EQ(most + one, std::numeric_limits<int>::min());

    Tolmark::Tools::StringVariable text;
    EXPECT_EQ(text + "abc", "abc");
    // The no-break space counts as white space too, so the text is blank without being empty.
    text.SetValue(" \t\u00a0");
    EXPECT_TRUE(text.IsNullOrWhiteSpace() && !text.IsNullOrEmpty());
    text.SetValue(" ب ");
    EXPECT_FALSE(text.IsNullOrWhiteSpace());
}

}
