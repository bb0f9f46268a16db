/*
 * Collects waypoints from the scene and hands them out as routes by id. A group registers its
 * children on creation, and the manager returns copies without the waypoints that have gone since.
 */
#include "vehicles/ai/waypoints.h"

#include "engine/core/scene_object.h"

namespace Logic::Vehicle::AI {

void WaypointManager::RegisterWaypointGroup(const RouteId& id, Route waypoints) {
    // The first group with an id keeps it. Once all its waypoints are gone it reads as missing,
    // and a later group may take the id.
    if (!GetWaypointGroup(id)) waypointGroups[id] = std::move(waypoints);
}

std::optional<Route> WaypointManager::GetWaypointGroup(const RouteId& id) const {
    const auto found = waypointGroups.find(id);
    if (found == waypointGroups.end()) return {};
    Route route = found->second;
    // A route that was registered empty is still returned, as an empty one; only a route emptied
    // by losses counts as missing.
    if (std::erase(route, nullptr) > 0 && route.empty()) return {};
    return route;
}

void WaypointGroup::Describe(engine::TypeBuilder<WaypointGroup>& type) {
    type.Field("groupId", &WaypointGroup::groupId)
        .Field("waypointManager", &WaypointGroup::waypointManager)
        .State("waypoints", &WaypointGroup::waypoints);
}

void WaypointGroup::OnCreate() {
    // The order of the children is the order of the route.
    for (const auto& child : Owner().Children()) waypoints.emplace_back(child->GetTransform());
    waypointManager->RegisterWaypointGroup(groupId, waypoints);
}

void WaypointGroup::OnDrawDebug(engine::DebugDrawing& drawing) {
    constexpr engine::Color Green{0, 1, 0, 1};
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const engine::Vector3 position = waypoints[i]->Position();
        drawing.Sphere(position, 0.5f, Green);
        // The remainder joins the last waypoint to the first, as the AI drives it.
        drawing.Line(position, waypoints[(i + 1) % waypoints.size()]->Position(), Green);
    }
}

}
