#pragma once

#include "engine/core/ref.h"

namespace engine {

/// Gets exactly one of the four answers.
class TrackingListener {
public:
    virtual ~TrackingListener() = default;

    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingAuthorized() = 0;
};

/// What the game needs of an analytics service's SDK.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    /// The answer comes in a later frame, unless the listener is gone by then.
    virtual void RequestTrackingAuthorization(Ref<TrackingListener> listener) = 0;
};

/// The service of the running world.
AnalyticsService& Analytics();

}
