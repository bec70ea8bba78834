/*
 * Passes the game's advertisement requests to the channel's implementation and brings the answers
 * back. Opening with a callback files it under the placement's name and mutes the game;
 * VideoCallBack later takes out what waits under that name, turns the sound on and runs it with
 * the result. Native ones go another way: a rectangle is measured in canvas units, scaled to
 * screen pixels and handed on without a callback.
 */
#include "ads/channel/ad_manager.h"

#include <fmt/core.h>

#include "ads/channel/android/ad_android.h"
#include "ads/channel/channel_answer.h"
#include "ads/channel/sound.h"
#include "engine/assets/type_builder.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace Zeko {
namespace {

/// Toward zero. A rectangle that is scaled flat can measure anything, so the result is kept within an int.
int Truncate(double value) {
  constexpr double Limit = 1e9;
  // NaN has to be caught first, since clamp would let it through and its cast to int is undefined.
  // The limit of 1e9 fits in a 32-bit int.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -Limit, Limit));
}

}  // namespace

void ADManager::Describe(TypeBuilder<ADManager>& type) {
  type.Operation("VideoCallBack", &ADManager::VideoCallBack).Operation("AdClicked", &ADManager::AdClicked);
}

void ADManager::init() { FallBackTo<ADAndroid>(); }

void ADManager::OpenAd(std::string_view adName, ResultCallback callBackFun, const Entity* owner) {
  Log::Info(fmt::format("ADManger OpenAd : {}", adName));
  if (!IsAdReady(adName)) return;
  // Filed and muted before the SDK is asked, so that an answer arriving during the call already
  // finds its callback. Without a callback the sound is left alone, because VideoCallBack turns it
  // on only when somebody was waiting.
  if (callBackFun) {
    AddCallBackFun(adName, std::move(callBackFun), owner);
    Extend::Sound::SoundMute();
  }
  Interface().OpenAd(adName);
}

void ADManager::AddCallBackFun(std::string_view adName, ResultCallback callBackFun, const Entity* owner) {
  if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
  _callFunDt[std::string(adName)].Add(owner, std::move(callBackFun));
}

void ADManager::VideoCallBack(std::string_view param) {
  const std::optional<ChannelAnswer> answer = ChannelAnswer::Split(param);
  const std::optional<bool> watched = answer ? answer->ResultAsBool() : std::nullopt;
  if (!watched) return Log::Error(fmt::format("ADManager got the malformed answer \"{}\"", param));

  // Taken out first, so that a callback can open its own placement again.
  const auto waiting = _callFunDt.extract(std::string(answer->subject));
  if (!waiting) return;
  Extend::Sound::SoundOpen();
  waiting.mapped()(*watched);
}

void ADManager::AdClicked(std::string_view adName) const {
  // A copy, since the listener may replace itself.
  if (const auto listener = _adClickFun) listener(adName);
}

void ADManager::OpenNativeAd(RectTransform& rect, std::string_view adName) {
  Canvas* canvas = rect.Owner().FindAbove<Canvas>();
  if (!canvas) return;
  const Rect area = rect.CombinedBoundsIn(rect);
  // Both rectangles are measured in the space of `rect`, so their difference is the offset inside
  // the root canvas.
  const Rect window = RectTransform::Of(canvas->RootCanvas().Owner()).BoundsIn(rect);

  const float x = area.x - window.x;
  // Flips the axis, as y grows upward here and the result counts down from the top: a canvas top
  // at 960 and an area top at 860 give 100.
  const float y = window.Max().y - area.Max().y;
  Log::Info(fmt::format("width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", area.width, area.height, x, y,
                        window.width, window.height));
  OpenAd(adName, Truncate(area.width), Truncate(area.height), Truncate(x), Truncate(y), Truncate(window.width),
         Truncate(window.height));
}

void ADManager::OpenAd(std::string_view adName, int width, int height, int x, int y, int winSizeW, int winSizeH) {
  Log::Info(fmt::format("winSizeW:{} winSizeH:{}", winSizeW, winSizeH));
  // Also keeps the divisions below from dividing by zero.
  if (winSizeW <= 0 || winSizeH <= 0) return;
  const Size2 screen = Platform().device->ScreenSize();
  // Each axis has its own scale: a screen 1080 pixels wide over a canvas of 540 units gives 2, so
  // an x of 70 becomes pixel 140.
  const double scaleX = static_cast<double>(screen.x) / winSizeW;
  const double scaleY = static_cast<double>(screen.y) / winSizeH;

  const int pixelWidth = Truncate(scaleX * width), pixelHeight = Truncate(scaleY * height);
  const int pixelX = Truncate(scaleX * x), pixelY = Truncate(scaleY * y);
  Log::Info(
      fmt::format(" w: {}  h:{}  x:{}  y:{}, {},{}", pixelWidth, pixelHeight, pixelX, pixelY, screen.x, screen.y));
  OpenAd(adName, pixelWidth, pixelHeight, pixelX, pixelY);
}

void ADManager::CloseAd(std::string_view adName) {
  Log::Info(fmt::format("ADManger CloseAd : {}", adName));
  Interface().CloseAd(adName);
}

}  // namespace Zeko
