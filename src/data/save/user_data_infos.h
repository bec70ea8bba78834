#pragma once

#include <string_view>

#include "framework/singletons/singleton.h"

namespace Tovrin::Services::MetaGame::UserDataInfos {

/// Records, at its first use ever, the version of the application with which the player began.
class UserDataInfos : public Singleton<UserDataInfos> {
public:
  static constexpr std::string_view FIRST_VERSION_PLAYED = "FIRST_VERSION_PLAYED_BY_USER";

  /// Whether that record was made in this run.
  bool IsFirstSession() const { return _isFirstSession; }

private:
  friend Singleton;
  UserDataInfos();

  bool _isFirstSession;
};

}  // namespace Tovrin::Services::MetaGame::UserDataInfos
