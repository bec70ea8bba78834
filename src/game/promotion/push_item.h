#pragma once

#include "ads/channel/promotion_config.h"
#include "engine/scene/component.h"

namespace engine {
struct HttpReply;
class RawImage;
class VideoPlayer;
enum class VideoEvent;
}  // namespace engine

namespace Pellmoor {

class PushCacheFile;

/// The tile that shows the channel's promoted items one at a time, and reports each showing and click. A picture stays
/// until it is tapped; a video also gives way after `loopTime` seconds of being visible.
///
/// Each item is downloaded once, over http or https only, and kept in a PushCacheFile. The tile is hidden while an item
/// loads, and stays so when that fails. A cached file that does not decode is removed and downloaded again. A video
/// plays once its file is written; a picture shows as soon as it is downloaded or read. While the disk does not answer,
/// the tile shows nothing new, and the frame goes on.
class PushItem final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<PushItem>& type);
  static bool IsVideoLink(std::string_view url) { return url.ends_with("mp4"); }

  /// Takes the tile's present scale as the one at which it is shown. Only the first call does anything.
  void Init();

  /// Moves on to the next item, after acting on the current one if asked to. Without items the tile is switched off.
  void OnClick(bool isHandleClick = true);
  /// Reports the click and does what the item asks for.
  void HandleClick();
  /// Moves on when a video is on show.
  void Loop();

  /// Shows or hides the tile, whatever is loaded.
  void SetVisible(bool isVisible);
  /// The same, and switches its parent on or off, which lets everything on the tile rest while it is hidden.
  void SetPresent(bool isPresent);
  bool IsLoaded() const { return _isLoaded; }

private:
  void OnCreate() override { Init(); }
  void OnStart() override;
  void OnFrame() override;
  void OnQuit() override { _dataIndex = -1; }
  void OnDestroy() override;

  void Heartbeat();
  void OnMediaPlayerEvent(engine::VideoPlayer& player, engine::VideoEvent event);

  void ClearTile();
  void Load();
  void LoadCachedPicture(const PushCacheFile& file);
  void Download(const PushCacheFile& file);
  void OnDownloaded(const engine::HttpReply& reply, const PushCacheFile& file);
  bool ShowPicture(std::string_view bytes);
  bool PlayVideo(const PushCacheFile& file);
  void ReportShowing();

  engine::Ref<engine::VideoPlayer> _mediaPlayer;
  /// The list that the items come from.
  std::string _pushKey{Zeko::IconListName};
  /// What is seen of the tile; it is hidden by a scale of 0.
  engine::Ref<engine::SceneObject> _bindObj;
  engine::Ref<engine::RawImage> _iconRawImage;
  int _loopTime = 15;

  Zeko::XYXItem _xyxItem;
  /// The item's position in its list, or -1.
  int _dataIndex = -1;
  /// Counts the items, so that a load can tell whether the tile has moved on since it began.
  unsigned _turn = 0;
  engine::Vec3 _showScaleV3{1};
  /// The heartbeats for which the item has been visible, and the real time since the last one.
  int _cLoopTime = 0;
  float _unscaledTime = 0;
  bool _isVideo = false;
  bool _isVisible = true;
  bool _isLoaded = false;
  bool _isInited = false;
};

/// Decides, when it starts, whether the tile is there at all: only when the channel promotes videos.
class TestShowPush final : public engine::Component {
public:
  static void Describe(engine::TypeBuilder<TestShowPush>& type);

private:
  void OnStart() override;

  engine::Ref<PushItem> _pushItem;
};

}  // namespace Pellmoor
