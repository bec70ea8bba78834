/*
 * Once initialized, keeps each event both in memory for TakeEvents and as a line for the file;
 * earlier events are dropped.
 */
#include "host/channel/local_analytics.h"

#include <fmt/core.h>

#include "engine/core/time.h"

namespace host {

void LocalAnalytics::NewDesignEvent(std::string_view eventName, float eventValue) {
  if (!_initialized) return;
  _events.Add({std::string(eventName), eventValue});
  _file.Append(fmt::format("{}\t{}\t{}", engine::Time::WallClockMs(), eventName, eventValue));
}

}  // namespace host
