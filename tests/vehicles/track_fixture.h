/*
 * Loads the test track and gives the vehicle tests shared handles and helpers. LoadTrack fills
 * `car` and `body`, and the other helpers work through them, so it must run before any of these is
 * used. Time here is the engine's own, not the wall clock.
 */
#pragma once

#include <functional>

#include "app/registration.h"
#include "engine/physics/collider.h"
#include "tests/support/world_test.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/vehicle_math.h"

namespace test {

/// The test track, with the untuned car on it.
class TrackTest : public WorldTest {
protected:
    using Vector3 = engine::Vector3;

    TrackTest() { app::RegisterAllTypes(); }

    void LoadTrack(float step = 0.02f) {
        // Old references belong to the world that ends here, so `car` and `body` are fetched again
        // below.
        Restart();
        engine::Time().SetFixedStep(step);
        LoadScene("track");
        car = First<Logic::Vehicle::Car::RealisticCarStrategy>();
        body = car->Owner().GetComponent<engine::Rigidbody>();
        // The car gets a second to settle on its wheels. The nitrous test counts this second too.
        RunSeconds(1);
    }

    void UseShippedTuning() {
        car->SetCarData(engine::Assets().Load<Data::Vehicle::RealisticCarData>("vehicles/car#sedan"));
        // Activate follows so that the car starts afresh on the new record, in gear 1 with the
        // pedals released.
        car->Activate();
    }

    /// The seconds that it took. It fails the test after the limit.
    double RunUntil(const std::function<bool()>& isDone, double limit = 90) {
        const double start = engine::Time().Now();
        while (!isDone() && engine::Time().Now() - start < limit) RunFrames();
        // The condition is asked again after the loop, so it must give the same answer when
        // nothing has changed. A miss is reported, but the test goes on.
        EXPECT_TRUE(isDone()) << "Not within " << limit << " s.";
        return engine::Time().Now() - start;
    }

    double AccelerateTo(float speed) {
        // The throttle stays at 1 afterwards, so callers that want to coast or brake must release
        // it themselves.
        car->SetThrottle(1);
        return RunUntil([&] { return Speed() >= speed; });
    }

    static engine::Transform& AddBlock(Vector3 position, Vector3 size, Vector3 angles = {}) {
        auto& block = Spawn<engine::BoxCollider>("Block");
        block.SetSize(size);
        block.Owner().SetLayer(engine::Assets().FindLayer("Ground"));
        block.GetTransform().SetPositionAndRotation(position, engine::FromEuler(angles));
        return block.GetTransform();
    }

    static engine::WheelCollider& Wheel(const std::string& corner) {
        return *Find("Sedan/Wheel" + corner).GetComponent<engine::WheelCollider>();
    }

    float Speed() const { return Logic::Vehicle::RoadSpeed(*body); }
    engine::Transform& Pose() const { return body->GetTransform(); }
    // This is the record that the car drives by, so a test can change a value in place, as with
    // manualShift.
    Data::Vehicle::RealisticCarData& Tuning() const { return *car->CarData(); }

    engine::Ref<Logic::Vehicle::Car::RealisticCarStrategy> car;
    engine::Ref<engine::Rigidbody> body;
};

/// The same at each fixed step that the quality tiers may choose.
class SteppedTrackTest : public TrackTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override { LoadTrack(GetParam()); }
};

inline const auto FixedSteps = testing::Values(0.01f, 0.02f);

/// Keeps what an event was raised with.
template <class T>
class Recorder final : public engine::Object {
public:
    explicit Recorder(engine::SceneEvent<T>& event) { event.AddListener({this, &Recorder::Record}); }

    // Take hands over the values and empties the list, so each call covers just what came since
    // the last.
    std::vector<T> Take() { return std::exchange(values, {}); }

private:
    void Record(T value) { values.push_back(value); }

    std::vector<T> values;
};

}
