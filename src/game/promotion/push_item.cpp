/*
 * Shows one promoted picture or video at a time. OnClick, on a tap or when a video's time is up,
 * gives back the held item, takes another, clears the tile and starts Load, which goes through the
 * cache file or a download to ShowPicture or PlayVideo. The answers come later, so each callback
 * keeps the _turn it began in and leaves the tile alone if OnClick has run since.
 */
#include "game/promotion/push_item.h"

#include <fmt/core.h>

#include "ads/channel/xyx_manager.h"
#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/graphics/texture.h"
#include "engine/platform/http_client.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"
#include "game/promotion/push_cache_file.h"

namespace Pellmoor {

using namespace engine;
using Zeko::XyxManager;

namespace {

/// Each video that is given up starts another download, so those that stall must end some time.
constexpr int DownloadTimeoutSeconds = 300;

std::string TextOfFlag(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void PushItem::Describe(TypeBuilder<PushItem>& type) {
  type.Field("mediaPlayer", &PushItem::_mediaPlayer)
      .Field("pushKey", &PushItem::_pushKey)
      .Field("bindObj", &PushItem::_bindObj)
      .Field("iconRawImage", &PushItem::_iconRawImage)
      .Field("loopTime", &PushItem::_loopTime)
      .Operation(
          "OnClick", +[](PushItem& tile) { tile.OnClick(); })
      .Operation("Loop", &PushItem::Loop);
}

void PushItem::Init() {
  // Only the first call reads the scale, so the zero that SetVisible sets later is not taken for
  // the tile's own.
  if (!std::exchange(_isInited, true)) _showScaleV3 = _bindObj->LocalScale();
}

void PushItem::OnStart() {
  Log::Info("PushItem Start~~~~~~~~~~");
  PushCacheFile::CreateFolders();
  _mediaPlayer->onEvent.Add(this, &PushItem::OnMediaPlayerEvent);
  OnClick(true);
}

void PushItem::OnDestroy() {
  if (_dataIndex < 0) return;
  if (const auto promotion = XyxManager::Instance()) promotion->PushToEnablePushData(_dataIndex, _pushKey);
}

void PushItem::SetVisible(bool isVisible) {
  Log::Info("SetVisible : " + TextOfFlag(isVisible));
  _isVisible = isVisible;
  Init();
  // Hides by a zero scale; _isVisible is kept so that an item that arrives later knows whether to
  // show itself.
  _bindObj->SetLocalScale(isVisible ? _showScaleV3 : Vec3(0));
}

void PushItem::SetPresent(bool isPresent) {
  SetVisible(isPresent);
  if (SceneObject* parent = Owner().Parent()) parent->SetActive(isPresent);
}

void PushItem::OnFrame() {
  // Real time does not follow the game's time scale. What goes beyond a second is dropped: with
  // frames of 0.4 seconds the sum reaches 1.2, one beat falls, and the count starts again from 0.
  _unscaledTime += Time::RealDelta();
  if (_unscaledTime < 1) return;
  _unscaledTime = 0;
  Heartbeat();
}

void PushItem::Heartbeat() {
  if (_isVisible && ++_cLoopTime >= _loopTime) Loop();
}

void PushItem::Loop() {
  if (_isVideo && _isVisible) OnClick(false);
}

void PushItem::OnMediaPlayerEvent(VideoPlayer& /*player*/, VideoEvent event) {
  if (event == VideoEvent::FinishedPlaying) return Log::Info("OnMediaPlayerEvent FinishedPlaying");
  Log::Info("OnMediaPlayerEvent Started");
  // ClearTile left the scale at zero; a video appears only now that it has started.
  if (_isVisible) SetVisible(true);
}

void PushItem::OnClick(bool isHandleClick) {
  Log::Info("OnClick " + TextOfFlag(isHandleClick));
  _cLoopTime = 0;
  XyxManager& promotion = *XyxManager::Instance();
  if (_dataIndex >= 0) {
    // The tap belongs to the item still on show, so it is handled before that item is given back
    // and _xyxItem is replaced.
    if (isHandleClick) HandleClick();
    promotion.PushToEnablePushData(_dataIndex, _pushKey);
  }

  // Makes answers still on their way stale: a check begun in turn 4 now finds 5 and returns.
  ++_turn;
  _dataIndex = promotion.GetEnablePushIndex(_pushKey);
  if (_dataIndex < 0) return _bindObj->SetActive(false);
  _xyxItem = promotion.GetPushData(_dataIndex, _pushKey);
  _isVideo = IsVideoLink(_xyxItem.icon);
  ClearTile();
  Load();
}

void PushItem::HandleClick() {
  Log::Info(fmt::format("handleClick : {}", _dataIndex));
  XyxManager::Instance()->handleClick(_xyxItem);
}

// SetVisible may show the tile before the item has come, and must not then show the item before it.
void PushItem::ClearTile() {
  _bindObj->SetLocalScale(Vec3(0));
  _isLoaded = false;
  _mediaPlayer->Close();
  _mediaPlayer->SetEnabled(_isVideo);
  _iconRawImage->SetEnabled(false);
  _iconRawImage->Owner().SetActive(!_isVideo);
}

void PushItem::Load() {
  const PushCacheFile file(_xyxItem.icon, _isVideo);
  const auto load = [this, file, turn = _turn](bool exists) {
    if (turn != _turn) return;
    if (!exists) return Download(file);
    Log::Info("PushItem OnClick : " + file.Path());
    if (!_isVideo) return LoadCachedPicture(file);
    if (!PlayVideo(file)) Download(file);
  };
  file.Exists().While(this).Then(load).Catch(&Log::Exception);
}

void PushItem::LoadCachedPicture(const PushCacheFile& file) {
  const auto show = [this, file, turn = _turn](const HttpReply& reply) {
    if (turn != _turn || ShowPicture(reply.body)) return;
    file.Remove();
    Download(file);
  };
  Http::GetLocalFile("file:///" + file.Path()).While(this).Then(show).Catch(&Log::Exception);
}

void PushItem::Download(const PushCacheFile& file) {
  const auto complete = [this, file, turn = _turn](const HttpReply& reply) {
    if (reply.Failed()) {
      Log::Info("www error  =>   " + reply.error);
    } else if (turn == _turn) {
      OnDownloaded(reply, file);
    } else {
      // Too late for the tile, but the bytes are stored for the next time this item comes up.
      file.Write(reply.body);
    }
  };
  const HttpRequest request{.address = _xyxItem.icon, .timeoutSeconds = DownloadTimeoutSeconds};
  Http::Send(request).While(this).Then(complete).Catch(&Log::Exception);
}

void PushItem::OnDownloaded(const HttpReply& reply, const PushCacheFile& file) {
  Log::Info("PushItem OnClick22 : " + _xyxItem.icon);
  if (_isVideo) {
    // The player opens a path, so a video must be on disk first; a picture is shown from memory
    // and stored only once it has decoded. The turn may change during the write, hence the second
    // look at it.
    const auto play = [this, file, turn = _turn](bool written) {
      if (written && turn == _turn) PlayVideo(file);
    };
    file.Write(reply.body).While(this).Then(play).Catch(&Log::Exception);
  } else if (ShowPicture(reply.body)) {
    file.Write(reply.body);
  }
}

bool PushItem::ShowPicture(std::string_view bytes) {
  auto picture = Picture::Decode(bytes);
  if (!picture) {
    Log::Warning("This is no picture: " + _xyxItem.icon);
    return false;
  }
  _iconRawImage->SetTexture(std::make_shared<Texture>(std::move(*picture)));
  _iconRawImage->SetEnabled(true);
  ReportShowing();
  if (_isVisible) SetVisible(true);
  return true;
}

// False leaves the next step to the caller: Load downloads again, but the callback in OnDownloaded
// stops there, so a bad video is not fetched in a circle.
bool PushItem::PlayVideo(const PushCacheFile& file) {
  if (!_mediaPlayer->Open(file.Path())) {
    Log::Warning("This is no video: " + _xyxItem.icon);
    file.Remove();
    return false;
  }
  ReportShowing();
  return true;
}

// Reached once a picture has decoded or a video has opened, so an item that fails is not reported
// as shown.
void PushItem::ReportShowing() {
  XyxManager::Instance()->Exposure(_xyxItem.adShowUrl, _xyxItem.icon);
  _isLoaded = true;
}

void TestShowPush::Describe(TypeBuilder<TestShowPush>& type) { type.Field("pushItem", &TestShowPush::_pushItem); }

void TestShowPush::OnStart() {
  const bool hasItems = XyxManager::Instance()->IsHaveHotPushItem();
  Log::Info(hasItems ? "TestShowPush xyx111 ================= " : "TestShowPush xyx222 ================= ");
  // Without hot items the tile is scaled to zero and its parent, if it has one, is made inactive.
  _pushItem->SetPresent(hasItems);
}

}  // namespace Pellmoor
