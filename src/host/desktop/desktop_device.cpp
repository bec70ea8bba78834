/*
 * Answers the engine's questions about the machine from SDL, the system's clocks and the window,
 * and opens addresses. Each address passes MayOpen first, which takes web and store addresses by
 * their beginning and a file only if it is a page found among the game's resources.
 */
#include "host/desktop/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "host/desktop/window.h"

using namespace engine;

namespace host {
namespace {

std::string Unescaped(std::string_view address) {
  std::string text;
  while (!address.empty()) {
    unsigned char letter = address.front();
    const std::string_view code = address.substr(1, 2);
    // from_chars must use up the whole code. For "%20" it sets the letter to 32 and three
    // characters are consumed. The letter is unsigned so that codes above 7F fit.
    const bool isEscape = letter == '%' && std::from_chars(code.begin(), code.end(), letter, 16).ptr == code.end();
    text += static_cast<char>(letter);
    address.remove_prefix(isEscape ? 1 + code.size() : 1);
  }
  return text;
}

bool IsShippedPage(std::string_view address) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole address is the name.
  const std::string_view name = address.substr(address.rfind('/') + 1);
  const auto path = name.ends_with(".html") ? Resources::Locate(fmt::format("pages/{}", name)) : std::nullopt;
  // The name only finds the candidate; the whole decoded address must then match its path, so a
  // page of the same name in another folder is refused.
  return path && Unescaped(address) == "file://" + *path;
}

}  // namespace

std::string DesktopDevice::DataFolder() {
  // SDL leaves the string to the caller, so it is released with SDL_free, after the return value
  // has been copied from it.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "pellmoor"), SDL_free);
  if (!folder) throw std::runtime_error(fmt::format("There is no folder to save in: {}", SDL_GetError()));
  return folder.get();
}

bool DesktopDevice::MayOpen(std::string_view address) {
  // Unsigned, because the bytes of UTF-8 letters could otherwise be negative and count as below
  // the space.
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; })) return false;
  for (const std::string_view start : {"http://", "https://", "market://details?id="}) {
    if (address.starts_with(start)) return address.size() > start.size();
  }
  return IsShippedPage(address);
}

std::int64_t DesktopDevice::WallClockMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DesktopDevice::TimeZoneOffsetMs() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_gmtoff is in seconds east of UTC, daylight saving included: two hours ahead gives 7200, so
  // 7200000. A failed conversion counts as UTC.
  return localtime_r(&now, &local) ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

std::uint64_t DesktopDevice::RandomSeed() const {
  std::random_device source;
  // One draw from random_device is an unsigned int; the distribution joins as many as 64 bits
  // need.
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

Size2 DesktopDevice::ScreenSize() const { return _window.SizeInPixels(); }

float DesktopDevice::ScreenDpi() const { return _window.Dpi(); }

// SDL hands the address to the system's opener as one argument, with no shell in between.
void DesktopDevice::OpenAddress(const std::string& address) {
  if (!MayOpen(address)) return Log::Error(fmt::format("The game does not open \"{}\"", address));
  if (SDL_OpenURL(address.c_str()) != 0) Log::Error(fmt::format("Cannot open \"{}\": {}", address, SDL_GetError()));
}

}  // namespace host
