#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/promise.h"
#include "engine/core/time.h"
#include "framework/collections/dictionary.h"
#include "framework/json/json_node.h"
#include "framework/singletons/singleton.h"

/// The social network's place in the framework. This build has no SDK for it: nothing is sent, and no promise from here
/// ever settles.
namespace Tovrin::Tools::Facebook {

/// The login to the network.
class FbWraper : public Singleton<FbWraper> {
public:
  /// What a login asks to read.
  static constexpr std::array<std::string_view, 6> ReadPermissions{"public_profile", "email",         "user_friends",
                                                                   "user_birthday",  "user_location", "user_gender"};

  static void Init() { Instance(); }
  void InitCallback() {}

  engine::Promise<JSONObject> LogIn() { return _logInPromise = {}; }
  void Logout() {}

  /// Stops the game while a page of the network hides it.
  void OnHideGame(bool isGameShown) { engine::Time::SetScale(isGameShown ? 1 : 0); }

private:
  engine::Promise<JSONObject> _logInPromise;
};

/// One call of the network's interface.
class FBDelegate {
public:
  using Parameters = Dictionary<std::string, std::string>;

  explicit FBDelegate(std::string callRoute, std::optional<Parameters> callParameters = {})
      : route(std::move(callRoute)), parameters(std::move(callParameters).value_or(Parameters())) {}

  void StartCall() {}
  engine::Promise<JSONObject> ResultPromise() const { return _resultPromise; }

  const std::string route;
  const Parameters parameters;

private:
  engine::Promise<JSONObject> _resultPromise;
};

}  // namespace Tovrin::Tools::Facebook
