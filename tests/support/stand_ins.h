#pragma once

#include "engine/platform/host.h"
#include "host/channel/desktop_activity.h"
#include "host/channel/local_analytics.h"
#include "host/channel/local_crash_reporter.h"

// The stand-ins of the current TestRun, to change how they behave and to see what they were told.

inline host::DesktopActivity& Channel() { return dynamic_cast<host::DesktopActivity&>(*engine::Platform().activity); }

inline host::LocalAnalytics& AnalyticsService() {
  return dynamic_cast<host::LocalAnalytics&>(*engine::Platform().analyticsSdk);
}

inline host::LocalCrashReporter& CrashService() {
  return dynamic_cast<host::LocalCrashReporter&>(*engine::Platform().crashReporter);
}
