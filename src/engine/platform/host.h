#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine {

class Activity;
class AnalyticsSdk;
class CrashReporter;
class Device;
class HttpClient;
class PreferenceStore;
class Renderer;
class Settings;
class Speaker;
class VideoDecoder;

enum class InstallMode { Unknown, Store, DeveloperBuild, AdHoc, Editor };
constexpr std::array<std::string_view, 5> EnumNames(InstallMode) {
  return {"Unknown", "Store", "DeveloperBuild", "AdHoc", "Editor"};
}

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
constexpr std::array<std::string_view, 3> EnumNames(NetworkReachability) {
  return {"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
}

/// What is known about this installation and the device that it is on.
struct Installation {
  std::string applicationIdentifier;
  std::string applicationVersion;
  InstallMode installMode = InstallMode::Store;
  std::string deviceIdentifier;
  std::string deviceModel;
  /// The language's name in English, such as "English" or "Chinese".
  std::string systemLanguage;
  NetworkReachability reachability = NetworkReachability::NotReachable;
};

/// Everything that a run needs from the world outside. Another platform is another way of filling this in.
struct Host {
  Installation installation;
  /// The player's own folder, for the save and the caches.
  std::string dataFolder;
  /// The folders in which assets are looked for, in order.
  std::vector<std::string> assetRoots;
  std::function<void(LogLevel, std::string_view)> logSink;

  std::shared_ptr<const Settings> settings;
  std::shared_ptr<Device> device;
  std::shared_ptr<PreferenceStore> preferences;
  std::shared_ptr<Renderer> renderer;
  std::shared_ptr<Speaker> speaker;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<VideoDecoder> video;
  std::shared_ptr<Activity> activity;
  std::shared_ptr<AnalyticsSdk> analyticsSdk;
  std::shared_ptr<CrashReporter> crashReporter;
};

/// The host of the current runtime.
const Host& Platform();

}  // namespace engine
