#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/debug_drawing.h"
#include "foundation/variables/variables.h"

namespace Logic::Vehicle::AI {

/// A loop: after the last waypoint comes the first.
using Route = std::vector<engine::Ref<engine::Transform>>;
using RouteId = engine::Ref<Data::Global::EmptyVariable>;

class IWaypoint {
public:
    virtual std::optional<Route> GetWaypointGroup(const RouteId& id) const = 0;

protected:
    ~IWaypoint() = default;
};

/// The routes by id. It outlives their scenes, so a route whose waypoints are all gone counts as never registered.
class WaypointManager final : public engine::Asset, public IWaypoint {
public:
    /// The first one wins.
    void RegisterWaypointGroup(const RouteId& id, Route waypoints);
    /// Without the waypoints that have been destroyed.
    std::optional<Route> GetWaypointGroup(const RouteId& id) const override;

private:
    std::map<RouteId, Route> waypointGroups;
};

/// Registers its direct children, in their order, as a route.
class WaypointGroup final : public engine::Component, public engine::DebugDrawable {
public:
    static void Describe(engine::TypeBuilder<WaypointGroup>& type);

    const RouteId& GroupId() const { return groupId; }
    const Route& Waypoints() const { return waypoints; }

private:
    void OnCreate() override;
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    RouteId groupId;
    engine::Ref<WaypointManager> waypointManager;
    Route waypoints;
};

}
