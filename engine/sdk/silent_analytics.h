#pragma once

#include "engine/core/task.h"
#include "engine/sdk/analytics.h"

namespace engine {

/// Stands in for an analytics service. It collects nothing, sends nothing, and asks the player nothing.
class SilentAnalytics final : public AnalyticsService {
public:
    using Answer = void (TrackingListener::*)();

    void Initialize() override { ++initializations; }
    void RequestTrackingAuthorization(Ref<TrackingListener> listener) override { AnswerLater(listener, answer); }

    int Initializations() const { return initializations; }
    /// For tests: what the player says to requests from now on.
    void SetAnswer(Answer value) { answer = value; }

private:
    static Task<> AnswerLater(Ref<TrackingListener> listener, Answer given);

    int initializations = 0;
    Answer answer = &TrackingListener::OnTrackingNotDetermined;
};

}
