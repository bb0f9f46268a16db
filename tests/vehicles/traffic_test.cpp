// The simple strategy, and the computer driver on top of it.

#include "engine/assets/template.h"
#include "tests/vehicles/track_fixture.h"
#include "vehicles/ai/car_ai_controller.h"
#include "vehicles/car/simple_car_strategy.h"

namespace {

using namespace engine;
using namespace Logic::Vehicle;
using AI::CarAIController;
using Car::SimpleCarStrategy;

class Traffic : public test::SteppedTrackTest {
protected:
    /// Puts a taxi at the origin in the sedan's place, on its way round these points.
    void AddTaxi(std::initializer_list<Vector3> points) {
        // The sedan is switched off but kept, so `car` can still lend its record to the taxi in
        // the swap test.
        car->Owner().SetActive(false);
        SceneObject& object = Instantiate(*Assets().Load<Template>("templates/vehicles/taxi"));
        // From here `body` is the taxi's, so Speed and Pose measure the taxi and no longer the
        // sedan.
        body = object.GetComponent<Rigidbody>();
        taxi = object.GetComponent<SimpleCarStrategy>();
        driver = object.GetComponent<CarAIController>();
        AI::Route route;
        for (const Vector3& point : points) {
            route.emplace_back(CreateObject("Waypoint").GetTransform())->SetPosition(point);
        }
        // Despite its name, this call hands the route to the driver.
        driver->GetWaypoints(route);
    }

    Ref<SimpleCarStrategy> taxi;
    Ref<CarAIController> driver;
};
INSTANTIATE_TEST_SUITE_P(AtEachStep, Traffic, test::FixedSteps);

TEST_P(Traffic, EveryCarInTheCityKeepsLappingForTenMinutes) {
    LoadScene("City");
    // The step is set after the scene has loaded, and the last line checks that ten minutes of
    // driving left it as it was.
    Time().SetFixedStep(GetParam());
    const auto drivers = FindAll<CarAIController>();
    ASSERT_GE(drivers.size(), 4u);
    std::vector<int> lastIndices(drivers.size());
    std::vector<int> secondsSinceWaypoint(drivers.size());
    for (int second = 0; second < 600; ++second) {
        RunSeconds(1);
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            const int index = drivers[i]->WaypointIndex();
            // exchange stores the new index and returns the old one. An unchanged index adds a
            // second, and a new one sets the count back to 0.
            secondsSinceWaypoint[i] = std::exchange(lastIndices[i], index) == index ? secondsSinceWaypoint[i] + 1 : 0;
            const Vector3 place = glm::abs(drivers[i]->GetTransform().Position());
            // The streets run along the multiples of 70. Both 75 and 135 are 5 away from the
            // nearest one.
            const auto offCentreLine = [](float at) { return std::abs(std::remainder(at, 70.0f)); };
            ASSERT_LT(secondsSinceWaypoint[i], 45) << "car " << i << " at " << second << " s";
            // A car is on a street if either coordinate is close to a line, hence the smaller
            // distance.
            ASSERT_LT(std::min(offCentreLine(place.x), offCentreLine(place.z)), 8.5f) << i << " left the street";
            // The signs were dropped above, so this one check keeps the cars out of the square
            // that reaches 62 to all sides of the origin.
            ASSERT_GT(std::max(place.x, place.z), 62) << i << " is on the square";
        }
    }
    EXPECT_EQ(Time().FixedStep(), GetParam());
}

TEST_P(Traffic, ACarFreesItselfFromAWall) {
    for (const float angle : {0.0f, 20.0f, -45.0f}) {
        SCOPED_TRACE(angle);
        LoadTrack(GetParam());
        AddTaxi({{0, 0, 60}, {0, 0, 1000}});
        // The nearer side of a turned wall must not start inside the car, so the gap grows with
        // the angle. One unit to the side the face is still 2.2 away. At -45 degrees the gap is
        // 3.2 on the car's line.
        const float gap = 2.2f + std::abs(std::tan(angle * RadiansPerDegree));
        // Half the wall's thickness, measured along z, is 0.5 / cos, which puts the near face at
        // `gap`. Straight on, the centre is at 2.7.
        AddBlock({0, 2, gap + 0.5f / std::cos(angle * RadiansPerDegree)}, {12, 4, 1}, {0, angle, 0});
        // Just the square wall is required to make the driver report that it is stuck; the slanted
        // ones may let it slide along.
        if (angle == 0) RunUntil([&] { return driver->IsStuck(); }, 3);
        RunUntil([&] { return driver->WaypointIndex() == 1; }, 45);
    }
}

TEST_P(Traffic, ADriverCopesWithOddRoutes) {
    // The one waypoint lies where the car stands, so there is no direction to steer in, and with a
    // single point the index stays 0.
    AddTaxi({{0, 0, 0}});
    RunSteps();
    EXPECT_EQ(taxi->Steer(), 0);
    EXPECT_EQ(driver->WaypointIndex(), 0);

    // The route now holds a destroyed waypoint, and the driver has to let go of the throttle.
    Destroy(Find("Waypoint"));
    RunSeconds(1);
    EXPECT_EQ(taxi->Throttle(), 0);
}

TEST_P(Traffic, TheFirstLivingRouteOfAnIdCounts) {
    AI::WaypointManager manager;
    Data::Global::EmptyVariable id;
    const Ref<Transform> first = CreateObject("First").GetTransform();
    const Ref<Transform> second = CreateObject("Second").GetTransform();
    EXPECT_FALSE(manager.GetWaypointGroup(id));
    manager.RegisterWaypointGroup(id, {first});
    // The first route is still alive, so this second one for the same id must not replace it.
    manager.RegisterWaypointGroup(id, {second});
    EXPECT_EQ(manager.GetWaypointGroup(id), AI::Route{first});

    Destroy(first->Owner());
    // A frame passes so that the destroyed object is gone before the lookup.
    RunFrames();
    EXPECT_FALSE(manager.GetWaypointGroup(id));
    manager.RegisterWaypointGroup(id, {second});
    EXPECT_EQ(manager.GetWaypointGroup(id), AI::Route{second});
}

TEST_P(Traffic, TheSimpleCarKeepsToItsLimitsAndReleasesItsHandbrake) {
    auto& tuning = *Assets().Load<Data::Vehicle::SimpleCarData>("vehicles/traffic#car");
    // The foot brake is limited to the front, so torque on the rear left wheel can come from the
    // handbrake alone.
    tuning.brakeWheels = Car::WheelSide::Front;
    AddTaxi({});
    // With the driver on, its own pedals would mix with the ones set below.
    driver->SetEnabled(false);
    const auto wheel = [](const char* name) { return Find("Taxi").FindChild(name)->GetComponent<WheelCollider>(); };

    taxi->SetHandBrake(true);
    RunSeconds(0.1);
    EXPECT_EQ(wheel("WheelRL")->BrakeTorque(), tuning.maxHandBrakeTorque);
    taxi->SetHandBrake(false);
    taxi->SetThrottle(1);
    RunSeconds(15);
    EXPECT_EQ(wheel("WheelRL")->BrakeTorque(), 0);
    EXPECT_NEAR(Speed(), tuning.maxSpeed, 2);

    taxi->SetSteer(-1);
    RunSeconds(1);
    // At top speed the wheels may turn by just the reduced share of the full angle, and left is
    // negative.
    EXPECT_NEAR(wheel("WheelFL")->SteerAngle(), -tuning.maxSteeringAngle * tuning.minSteeringReductionFactor, 0.1f);
}

TEST_P(Traffic, AStrategyCanBeSwappedOnTheRoad) {
    AddTaxi({{0, 0, 500}});
    RunSeconds(2);
    auto& realistic = taxi->Owner().AddComponent<Car::RealisticCarStrategy>();
    // The record is given before the swap, because the swap activates the strategy.
    realistic.SetCarData(car->CarData());
    taxi->Owner().GetComponent<Car::CarController>()->SetCurrentStrategy(realistic);
    // The throttle comes after the swap, since activation sets it to 0.
    realistic.SetThrottle(1);
    RunUntil([&] { return realistic.CurrentSpeed() > 80; }, 15);
}

}
