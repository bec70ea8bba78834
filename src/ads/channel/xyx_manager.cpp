/*
 * Keeps a rotation of positions for each named promotion list and turns a click on an item into a
 * platform call. LoadRemoteData fills the map that the lookups read, so before it has run no key
 * is known. A caller takes a position from GetEnablePushIndex, reads the item with GetPushData and
 * returns the position through PushToEnablePushData.
 */
#include "ads/channel/xyx_manager.h"

#include <fmt/core.h>

#include <numeric>

#include "ads/channel/android/xyx_android.h"
#include "ads/channel/core_manager.h"
#include "ads/channel/pay_manager.h"
#include "engine/core/random.h"

using namespace engine;

namespace Zeko {

PushLists XyxBase::DealPushData(std::string_view str) {
  // Only std::invalid_argument becomes an empty result; another kind of exception goes on to the
  // caller.
  try {
    return ParsePromotionConfig(str);
  } catch (const std::invalid_argument& fault) {
    Log::Error(fmt::format("The channel's promotion text is ignored: {}", fault.what()));
    return {};
  }
}

void XyxManager::init() {
  FallBackTo<XyxAndroid>();
  LoadRemoteData();
}

void XyxManager::LoadRemoteData() {
  _pushDistributeDt.clear();
  for (auto& [name, items] : Interface().LoadRemoteData()) {
    PushDistribute& rotation = _pushDistributeDt[name];
    rotation.enablePushList.resize(items.size());
    std::iota(rotation.enablePushList.begin(), rotation.enablePushList.end(), 0);
    // The size must be read before the next line moves the items away.
    rotation.enCount = static_cast<int>(items.size());
    rotation.xyxItems = std::move(items);
  }
}

bool XyxManager::IsHavePushItemByKey(std::string_view key) const {
  const auto list = _pushDistributeDt.find(key);
  return list != _pushDistributeDt.end() && !list->second.xyxItems.empty();
}

int XyxManager::GetEnablePushIndex(std::string_view key) {
  const auto list = _pushDistributeDt.find(key);
  if (list == _pushDistributeDt.end() || list->second.enablePushList.empty()) return -1;
  PushDistribute& rotation = list->second;
  std::vector<int>& free = rotation.enablePushList;

  // With three items the first picks leave 2, 1 and 0 and take the front entry; the fourth leaves
  // -1, where the counter stays, and the place is random from then on. Positions given back
  // meanwhile join the end, so the first pass still runs 0, 1, 2.
  if (rotation.enCount >= 0) --rotation.enCount;
  // The last entry is the item that has just been shown, so it is left out of the draw.
  const int place = rotation.enCount >= 0 ? 0 : Random().Next(static_cast<int>(free.size()) - 1);
  const int index = free[place];
  Log::Info(fmt::format("GetEnablePushIndex index: {}", index));
  free.erase(free.begin() + place);
  rotation.unEnablePushList.push_back(index);
  return index;
}

void XyxManager::PushToEnablePushData(int index, std::string_view key) {
  const auto list = _pushDistributeDt.find(key);
  if (list == _pushDistributeDt.end()) return;
  // The end matters, since the random draw leaves out the last entry.
  list->second.enablePushList.push_back(index);
  std::vector<int>& out = list->second.unEnablePushList;
  if (const auto lent = std::ranges::find(out, index); lent != out.end()) out.erase(lent);
}

XYXItem XyxManager::GetPushData(int index, std::string_view key) const {
  const auto list = _pushDistributeDt.find(key);
  // The -1 that GetEnablePushIndex gives for an empty rotation ends here as an exception, so
  // callers must test for it first.
  if (list == _pushDistributeDt.end() || index < 0 || index >= std::ssize(list->second.xyxItems)) {
    throw std::out_of_range(fmt::format("The promotion list \"{}\" has no item {}", key, index));
  }
  return list->second.xyxItems[index];
}

void XyxManager::Exposure(std::string_view linkUrl, std::string_view adShowUrl) {
  Log::Info(fmt::format("Exposure linkUrl : {} adShowUrl: {}", linkUrl, adShowUrl));
  Interface().Exposure(linkUrl, adShowUrl);
}

void XyxManager::handleClick(const XYXItem& xyxItem) {
  Exposure(xyxItem.adClickUrl, xyxItem.icon);
  if (xyxItem.open == "url") {
    CoreManager::Instance()->OpenInnerUrl(xyxItem.linkUrl);
  } else if (xyxItem.open == "miniProgram") {
    OpenMiniProgram(xyxItem.linkUrl, xyxItem.param);
  } else if (xyxItem.open == "market") {
    PayManager::Instance()->OpenMarket(xyxItem.linkUrl);
  } else if (xyxItem.open == "download") {
    DownloadApp(xyxItem.linkUrl);
  }
}

}  // namespace Zeko
