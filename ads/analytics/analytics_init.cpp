/*
 * On iOS, Initialize waits for whichever tracking callback arrives; elsewhere it runs on the first
 * frame.
 */
#include "ads/analytics/analytics_init.h"

#include "engine/platform/device_info.h"

void AnalyticsInit::OnFirstFrame() {
    if (engine::ThisDevice().operatingSystem.starts_with("iOS")) {
        engine::Analytics().RequestTrackingAuthorization(this);
    } else {
        engine::Analytics().Initialize();
    }
}
