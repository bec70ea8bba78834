/*
 * Reports shown pop-ups as gameplay events through AnalyticsCenter, with one event name for all of
 * them and the parameters telling them apart.
 */
#pragma once

#include "analytics/analytics_center.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// The events of pop-up windows.
class PopupEvents {
public:
  static void ShowPopup(const std::string& name, const std::string& location) {
    AnalyticsCenter::SendGamePlayEvent("show popup", 1, {{"name", name}, {"location", location}});
  }
  // For location "menu" this sends "show popup" with name "rating" and location "menu".
  static void ShowRatingPopUp(const std::string& location) { ShowPopup("rating", location); }
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
