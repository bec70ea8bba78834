#pragma once

#include <functional>
#include <map>

#include "ads/channel/service_singleton.h"
#include "engine/core/event.h"

namespace engine {
class RectTransform;
}

namespace Zeko {

/// Advertisements on a platform without an SDK: all is ready and nothing is shown.
class ADBase : public engine::Object {
public:
  virtual void init() {}
  virtual void OpenAd(std::string_view /*adName*/) {}
  virtual void OpenAd(std::string_view /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
  virtual void CloseAd(std::string_view /*adName*/) {}
  virtual bool IsAdReady(std::string_view /*adName*/) { return true; }
  virtual bool IsAdBeOpenInLevel(std::string_view /*adName*/, int /*level*/) { return true; }
  virtual std::string GetAdPositionParam(std::string_view /*adName*/, std::string_view /*param*/) { return {}; }
  virtual bool IsAdTypeExist(std::string_view /*adType*/) { return true; }
  virtual int GetVideoLimitOpenNum() { return 0; }
};

/// The game's advertisements, by the name of their placement: full-screen ones, which may report whether they were
/// watched, and native ones inside a rectangle of the interface.
///
///     ADManager::Instance()->OpenAd("double_bvel", [this](bool watched) { ... }, this);
class ADManager final : public Extend::ServiceSingleton<ADManager, ADBase> {
public:
  using ResultCallback = std::function<void(bool watched)>;

  static void Describe(engine::TypeBuilder<ADManager>& type);
  void init() override;

  /// Asks the SDK each time; cheap enough for every frame.
  bool IsAdReady(std::string_view adName) const { return Interface().IsAdReady(adName); }

  /// Opens a full-screen advertisement. When the placement is not ready nothing happens, and the callback is never
  /// called. With a callback the game is silent until the answer, which comes between frames and has no time-out.
  /// A callback with an owner ends with it.
  void OpenAd(std::string_view adName, ResultCallback callBackFun = {}, const engine::Entity* owner = nullptr);
  /// Files a callback behind those that wait for the placement's next answer. Throws for an empty one.
  void AddCallBackFun(std::string_view adName, ResultCallback callBackFun, const engine::Entity* owner = nullptr);

  /// Opens a native advertisement over `rect` and the rectangles below it. Outside a canvas nothing happens.
  void OpenNativeAd(engine::RectTransform& rect, std::string_view adName);
  /// The same for a rectangle measured from the top left corner of a canvas of winSizeW by winSizeH units.
  /// A canvas without area opens nothing.
  void OpenAd(std::string_view adName, int width, int height, int x, int y, int winSizeW, int winSizeH);
  /// The same in screen pixels.
  void OpenAd(std::string_view adName, int width, int height, int x, int y) {
    Interface().OpenAd(adName, width, height, x, y);
  }
  void CloseAd(std::string_view adName);

  bool IsAdBeOpenInLevel(std::string_view adName, int level) const {
    return Interface().IsAdBeOpenInLevel(adName, level);
  }
  std::string GetAdPositionParam(std::string_view adName, std::string_view param) const {
    return Interface().GetAdPositionParam(adName, param);
  }
  bool IsAdTypeExist(std::string_view adName) const { return Interface().IsAdTypeExist(adName); }
  int GetVideoLimitOpenNum() const { return Interface().GetVideoLimitOpenNum(); }

  /// There is one listener for clicks; a new one replaces it.
  void RegisterAdClickedCallFun(std::function<void(std::string_view adName)> action) {
    _adClickFun = std::move(action);
  }
  void UnRegisterAdClickedCallFun() { _adClickFun = nullptr; }

  // The SDK's messages.

  /// "placement#true" or "placement#false". An answer that nobody waits for is ignored; a malformed one is logged
  /// and changes nothing.
  void VideoCallBack(std::string_view param);
  void AdClicked(std::string_view adName) const;

private:
  std::map<std::string, engine::Event<bool>, std::less<>> _callFunDt;
  std::function<void(std::string_view)> _adClickFun;
};

}  // namespace Zeko
