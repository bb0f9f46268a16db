#pragma once

#include "engine/core/component.h"
#include "engine/sdk/analytics.h"

/// Starts the analytics SDK. On iOS the player is first asked about tracking, and any answer will do.
class AnalyticsInit final : public engine::Component, public engine::TrackingListener {
public:
    void OnTrackingNotDetermined() override { engine::Analytics().Initialize(); }
    void OnTrackingRestricted() override { engine::Analytics().Initialize(); }
    void OnTrackingDenied() override { engine::Analytics().Initialize(); }
    void OnTrackingAuthorized() override { engine::Analytics().Initialize(); }

private:
    void OnFirstFrame() override;
};
