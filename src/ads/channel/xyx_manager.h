#pragma once

#include "ads/channel/promotion_config.h"
#include "ads/channel/service_singleton.h"

namespace Zeko {

/// Cross-promotion on a platform without an SDK: there is nothing to promote.
class XyxBase : public engine::Object {
public:
  virtual void init() {}
  virtual void OpenMiniProgram(std::string_view /*userName*/, std::string_view /*path*/) {}
  virtual void DownloadApp(std::string_view /*url*/) {}
  virtual std::string NativeGetConfigString() { return {}; }
  virtual void Exposure(std::string_view /*reportUrl*/, std::string_view /*icon*/) {}
  virtual PushLists LoadRemoteData() { return {}; }

  /// The lists of a promotion text. A malformed text logs one line and gives none.
  static PushLists DealPushData(std::string_view str);
};

/// The rotation of one list, by the positions of its items.
struct PushDistribute {
  /// Those that may be handed out, the one given back last at the end.
  std::vector<int> enablePushList;
  /// Those that are out.
  std::vector<int> unEnablePushList;
  /// The picks left in the first pass, which goes in order.
  int enCount = 0;
  std::vector<XYXItem> xyxItems;
};

/// The items that the channel promotes, read once when the manager is made. It lends them out in a rotation, reports
/// showings and clicks, and carries out what a click asks for.
class XyxManager final : public Extend::ServiceSingleton<XyxManager, XyxBase> {
public:
  void init() override;
  /// Reads the channel's text again and starts every rotation afresh.
  void LoadRemoteData();

  bool IsHavePushItemByKey(std::string_view key) const;
  bool IsHaveIconPushItem() const { return IsHavePushItemByKey(IconListName); }
  bool IsHaveHotPushItem() const { return IsHavePushItemByKey(VideoListName); }

  /// Lends out a position of that list: first each in order, then at random, but not the one that was given back
  /// last while there is another. -1 when none is free.
  int GetEnablePushIndex(std::string_view key);
  /// Gives a position back, to the end of the line. Only a position that was lent out may be given back.
  void PushToEnablePushData(int index, std::string_view key);
  /// Throws std::out_of_range when there is no such item.
  XYXItem GetPushData(int index, std::string_view key) const;

  /// Reports a showing or a click: the item's address for that report first, then its icon.
  void Exposure(std::string_view linkUrl, std::string_view adShowUrl);
  /// Reports the click and does what the item's `open` says; an unknown kind does nothing more.
  void handleClick(const XYXItem& xyxItem);

  void OpenMiniProgram(std::string_view userName, std::string_view path) {
    Interface().OpenMiniProgram(userName, path);
  }
  void DownloadApp(std::string_view url) { Interface().DownloadApp(url); }

private:
  std::map<std::string, PushDistribute, std::less<>> _pushDistributeDt;
};

}  // namespace Zeko
