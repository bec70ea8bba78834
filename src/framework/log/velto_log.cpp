/*
 * Turns log calls into lines of the engine's log and decides whether plain lines are printed.
 * Print picks the tag and hands the message to U, whose overloads meet in Write.
 * CheckIfTagIsEnabled asks the switches asset, which consoleTagEnablerObject loads on first use
 * and keeps in the engine's state.
 */
#include "framework/log/velto_log.h"

#include <fmt/core.h>

#include <atomic>

#include "engine/core/enum_name.h"
#include "engine/core/runtime.h"
#include "engine/core/state.h"
#include "engine/scene/scene_object.h"
#include "framework/log/console_tag_enabler_object.h"
#include "framework/text/letter_case.h"

namespace Tovrin {
namespace {

using engine::LogLevel;

// The flag is atomic because CheckIfTagIsEnabled reads it from other threads while the main thread
// may be loading.
struct Switches {
  std::shared_ptr<ConsoleTagEnablerObject> asset;
  std::atomic<bool> isLoaded = false;
};

void Write(LogLevel level, std::string_view message, U::Tag tag) {
  engine::Log::Write(level, tag ? fmt::format("[{0}]: {1}", *tag, message) : std::string(message));
}

std::shared_ptr<ConsoleTagEnablerObject> LoadSwitches() {
  std::shared_ptr<ConsoleTagEnablerObject> asset;
  engine::Guarded([&] { asset = engine::Resources::Load<ConsoleTagEnablerObject>("Console/ConsoleTagEnablerObject"); });
  return asset;
}

}  // namespace

void U::Log(std::string_view message, Tag tag) { Write(LogLevel::Info, message, tag); }

void U::LogWarning(std::string_view message, Tag tag) { Write(LogLevel::Warning, message, tag); }

void U::LogWarning(std::string_view message, const engine::SceneObject& context, Tag tag) {
  LogWarning(fmt::format("{} ({})", message, context.Name()), tag);
}

void U::LogError(std::string_view message, Tag tag) { Write(LogLevel::Error, message, tag); }

bool VeltoLog::CheckIfTagIsEnabled(LogSource tag, bool isCustomTag) {
  // Until the switches are loaded, another thread must not touch them: it gets true for a custom
  // tag and false for a source, the same as the defaults of CreateDictionary.
  if (!engine::State<Switches>().isLoaded && !engine::Runtime::Current().IsMainThread()) return isCustomTag;
  ConsoleTagEnablerObject& switches = consoleTagEnablerObject();
  return isCustomTag ? switches.AreCustomTagsEnabled() : switches.IsTagEnabled(tag);
}

ConsoleTagEnablerObject& VeltoLog::consoleTagEnablerObject() {
  Switches& switches = engine::State<Switches>();
  if (!switches.asset) {
    // The empty one is in place first, because a faulty file is logged, and a listener of the log may log in turn.
    switches.asset = std::make_shared<ConsoleTagEnablerObject>();
    if (auto loaded = LoadSwitches()) switches.asset = std::move(loaded);
    switches.asset->CreateDictionary();
    // Set last, so that other threads turn to the asset only once it is final and its list is
    // filled.
    switches.isLoaded = true;
  }
  return *switches.asset;
}

void VeltoLog::Print(std::string_view customTag, LogSource sourceTag, LogType type, std::string_view message) {
  // U::Tag only views the text, so this string has to live until the call below returns.
  const std::string tag = customTag.empty() ? ToLower(engine::EnumName(sourceTag)) : std::string(customTag);
  switch (type) {
    case LogType::Log: return U::Log(message, tag);
    case LogType::Warning: return U::LogWarning(message, tag);
    case LogType::Error: return U::LogError(message, tag);
  }
}

}  // namespace Tovrin
