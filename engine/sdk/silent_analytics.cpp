/*
 * Answers a tracking request one frame later, with the answer that was set when it came.
 */
#include "engine/sdk/silent_analytics.h"

#include "engine/core/world.h"

namespace engine {

AnalyticsService& Analytics() {
    return Use<SilentAnalytics>();
}

Task<> SilentAnalytics::AnswerLater(Ref<TrackingListener> listener, Answer given) {
    co_await NextFrame();
    if (listener) ((*listener).*given)();
}

}
