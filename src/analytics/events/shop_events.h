/*
 * Turns steps in the game's economy into gameplay events for AnalyticsCenter. The value sent with
 * each event is 1, so it counts occurrences, while details such as an amount or a failure reason
 * travel as parameters. The narrower methods for resources and skins only fix one argument of a
 * general one.
 */
#pragma once

#include "analytics/analytics_center.h"

namespace Tovrin::Services::ExternalServices::Analytics {

/// The events of a game's economy: what the player earns, spends, buys and unlocks.
class ShopEvents {
public:
  using Text = const std::string&;

  // The transaction type becomes part of the event name and is not sent as a parameter: "earned"
  // gives "resources earned". A new type therefore makes a new event name.
  static void ResourcesEvents(Text name, float amount, Text itemType, Text itemId, Text transactionType) {
    AnalyticsCenter::SendGamePlayEvent(
        "resources " + transactionType, 1,
        {{"name", name}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
  }
  static void ResourcesEarned(Text name, float amount, Text itemType, Text itemId) {
    ResourcesEvents(name, amount, itemType, itemId, "earned");
  }
  static void ResourcesSpent(Text name, float amount, Text itemType, Text itemId) {
    ResourcesEvents(name, amount, itemType, itemId, "spent");
  }

  static void TryBuy(Text item) { AnalyticsCenter::SendGamePlayEvent("try buy", 1, {{"item", item}}); }
  static void Bought(Text item) { AnalyticsCenter::SendGamePlayEvent("buy", 1, {{"item", item}}); }
  static void FailBuy(Text item, Text failReason) {
    AnalyticsCenter::SendGamePlayEvent("error buy", 1, {{"item", item}, {"reason", failReason}});
  }

  static void Unlock(Text type, Text name) {
    AnalyticsCenter::SendGamePlayEvent("unlock", 1, {{"type", type}, {"name", name}});
  }
  // UnlockSkin("red") sends "unlock" with type "skin" and name "red".
  static void UnlockSkin(Text skinName) { Unlock("skin", skinName); }
};

}  // namespace Tovrin::Services::ExternalServices::Analytics
