// Plays as nobody would, to find what breaks. The moves follow from the run's seed.

#include <nlohmann/json.hpp>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using engine::Devices;

// Repeats are weights, as OneOf picks by index: w fills three of the 23 entries and x two.
constexpr std::string_view Keys[] = {"w", "w", "w", "a", "s", "d", "space", "shift", "ctrl", "c", "z",    "x",
                                     "x", "q", "e", "r", "t", "f", "g",     "h",     "b",    "v", "enter"};
// Chosen for the edges of number parsing: 3e38 is close to the largest float, 1e-38 lies just
// below the smallest normal one, and the last entry has digits outside ASCII.
constexpr std::string_view Typings[] = {"0",    "-1",   "1",     "0.000001", "1e-38", "1e6",
                                        "-1e6", "3e38", "-3e38", "nan",      "",      "۱۲"};

// Alternates between one weighted random move and a short wait, then looks at `fault`, which Watch
// fills from the log. The log holds this object's address from construction to destruction, so it
// must not be copied or moved.
class RandomPlay {
public:
    explicit RandomPlay(Player& runningPlayer) : player(runningPlayer) {
        engine::MessageLogged().Add({this, &RandomPlay::Watch});
    }
    RandomPlay(const RandomPlay&) = delete;
    RandomPlay& operator=(const RandomPlay&) = delete;
    ~RandomPlay() { engine::MessageLogged().Remove({this, &RandomPlay::Watch}); }

    /// Gives the number of moves made.
    int Run(double seconds) {
        int moves = 0;
        // The end is tested only before a move, so a run may exceed its time by one wait.
        for (const double end = engine::Time().UnscaledNow() + seconds; engine::Time().UnscaledNow() < end; ++moves) {
            engine::Guarded(nullptr, [this] { MakeMove(); });
            // After rounding, this is between 1 and 18 frames.
            player.Wait(random.Range(0.02f, 0.3f));
            // Tested after the wait, so that a fault in the frames that follow a move is reported
            // as well as one in the move itself.
            if (!fault.empty())
                throw std::runtime_error(fmt::format("At {:.1f} s: {}", engine::Time().UnscaledNow(), fault));
        }
        // Keys and fingers that the last moves left down would otherwise stay down for the
        // script's next command.
        Devices().ReleaseAll();
        return moves;
    }

private:
    void MakeMove() {
        struct Move {
            std::size_t weight;
            void (RandomPlay::*make)();
        };
        // The weights add up to 1000, the bound of the draw below, and must keep doing so: with a
        // smaller sum some draws would make no move, with a larger one the last moves would lose
        // their share.
        static constexpr Move Moves[] = {{400, &RandomPlay::FlipKey},    {200, &RandomPlay::MoveFinger},
                                         {30, &RandomPlay::Tilt},        {120, &RandomPlay::PressButton},
                                         {50, &RandomPlay::FlipToggle},  {80, &RandomPlay::MoveSlider},
                                         {90, &RandomPlay::TypeNumber},  {10, &RandomPlay::Choose},
                                         {18, &RandomPlay::WalkToADoor}, {2, &RandomPlay::RunLowOnMemory}};
        std::size_t pick = random.Index(1000);
        for (const Move& move : Moves) {
            // A draw of 610 passes FlipKey, leaving 210, then MoveFinger, leaving 10, and lands on
            // Tilt, whose weight is 30.
            if (pick < move.weight) return (this->*move.make)();
            pick -= move.weight;
        }
    }

    void FlipKey() {
        const engine::Control& key = Devices().GetControl(fmt::format("<Keyboard>/{}", OneOf(Keys)));
        // Feeds the opposite of the key's present state, so a key stays held until it is drawn
        // again.
        Devices().FeedButton(key, !key.IsPressed());
    }

    void MoveFinger() {
        const int slot = static_cast<int>(random.Index(4));
        // Half of the draws lift the finger, whether or not it is down; the others put it down or
        // move it.
        if (random.Index(2) == 0) return Devices().FeedTouchEnd(slot);
        Devices().FeedTouch(
            slot, engine::Vector2{random.Range(0, 1), random.Range(0, 1)} * engine::Vector2(engine::ScreenSize()));
    }

    void Tilt() { Devices().Feed(Devices().GetControl("<Accelerometer>/acceleration"), {random.Range(-2, 2), 0, 0}); }

    void PressButton() {
        // Invokes the handler without a touch, so whatever covers the button does not matter.
        if (const auto button = Shown<engine::Button>()) button->onClick.Invoke();
    }

    void FlipToggle() {
        if (const auto toggle = Shown<engine::Toggle>()) toggle->SetIsOn(!toggle->IsOn());
    }

    /// Two times in three to one of its ends.
    void MoveSlider() {
        if (const auto slider = Shown<engine::Slider>()) {
            // The factor leaves the range 0 to 1 two times in three, and the end nearest to it is
            // then meant. On a slider from 0 to 10, 0.25 gives 5 halves, -0.4 gives 0 and 1.7
            // gives 10.
            slider->SetValue(engine::Lerp(slider->MinValue(), slider->MaxValue(), random.Range(-1, 2)));
        }
    }

    void TypeNumber() {
        if (const auto field = Shown<engine::InputField>()) field->onEndEdit.Invoke(std::string(OneOf(Typings)));
    }

    void Choose() {
        if (const auto list = Shown<engine::Dropdown>())
            list->SetValue(static_cast<int>(random.Index(list->Options().size())));
    }

    /// Chance alone would seldom lead the player to a vehicle.
    void WalkToADoor() {
        const auto doors = engine::FindAllTagged("Door");
        const auto walker = engine::FindTagged("Player");
        // Sets the position outright, without walking the way between.
        if (walker && !doors.empty()) walker->GetTransform().SetPosition(OneOf(doors)->GetTransform().Position());
    }

    void RunLowOnMemory() { engine::World::Current().lowMemory.Raise(); }

    template <class List>
    std::ranges::range_value_t<List> OneOf(const List& list) {
        // The list must not be empty, which Shown and WalkToADoor test before they call. The
        // element is returned by value, so a temporary list may be passed.
        return list[random.Index(std::size(list))];
    }

    template <class Control>
    engine::Ref<Control> Shown() {
        // Searched anew at each move, since the move before may have changed the scene.
        const auto controls = engine::FindAll<Control>();
        return controls.empty() ? nullptr : OneOf(controls);
    }

    /// Errors are how bad values are refused. A failure that escapes is a fault, and so is a pose that had to be
    /// refused.
    void Watch(const engine::LogMessage& message) {
        // A refused pose is known only by its wording, so this phrase has to match the engine's
        // message.
        const bool isBadPose = message.text.find("position, rotation or scale") != std::string::npos;
        // Only the first fault is kept, since later ones may merely follow from it.
        if (fault.empty() && (message.type == engine::LogType::Exception || isBadPose)) {
            fault = message.text + " " + message.origin;
        }
    }

    Player& player;
    // One draw from the engine's generator seeds a separate one, so draws made by the game do not
    // shift the choice of moves.
    engine::RandomGenerator random{engine::Random().Next()};
    std::string fault;
};

}

void AddRandomPlayCommand(CommandTable& commands) {
    commands["random-play"] = [](Player& player, Arguments& arguments) -> engine::Json {
        // The temporary lives until Run returns or throws, and its destructor then stops listening
        // to the log.
        return RandomPlay(player).Run(arguments.Number());
    };
}

}
