#pragma once

#include <array>

#include "ads/channel/attributes.h"
#include "ads/channel/singleton.h"
#include "engine/platform/activity.h"

namespace Zeko {

/// The one way to the channel's SDK: calls by name on the current activity. It never retries and never times out.
/// Without an activity, Instance throws.
class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
public:
  void OnSingletonInit() override;

  /// T is void, bool, int or std::string. Throws when the activity refuses the call, or its result is no T.
  template <class T = void, class... Args>
  T CallFun(std::string_view funName, Args&&... args) {
    const std::array<engine::Activity::Argument, sizeof...(Args)> arguments{std::forward<Args>(args)...};
    [[maybe_unused]] engine::Activity::Result result = _curActivity->Call(funName, arguments);
    if constexpr (!std::is_void_v<T>) {
      if (!std::holds_alternative<T>(result)) ThrowWrongResult(funName);
      return std::get<T>(std::move(result));
    }
  }

private:
  friend Extend::SingletonCreator;
  AndroidBridge() = default;

  [[noreturn]] static void ThrowWrongResult(std::string_view funName);

  std::shared_ptr<engine::Activity> _curActivity;
};

/// The base of each "<Tag>Android" class, whose overrides are calls on the activity.
template <class Base>
class OnAndroid : public Base {
protected:
  template <class T = void, class... Args>
  static T Call(std::string_view funName, Args&&... args) {
    return AndroidBridge::Instance().CallFun<T>(funName, std::forward<Args>(args)...);
  }

  /// A missing dictionary crosses as null.
  static engine::Activity::Argument DicToMap(const Attributes& dictionary) {
    if (!dictionary) return nullptr;
    return engine::Activity::HashMap(dictionary->begin(), dictionary->end());
  }
};

}  // namespace Zeko
