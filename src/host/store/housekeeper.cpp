#include "host/store/housekeeper.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/log.h"

namespace host {

namespace {

constexpr const char* WhatFailed[] = {"The journal of the save was not folded in",
                                      "The backup of the save was not refreshed"};

}  // namespace

Housekeeper::~Housekeeper() {
  if (!_thread.joinable()) return;
  {
    const std::scoped_lock lock(_mutex);
    for (auto& chore : _waiting) chore = nullptr;
  }
  _thread.request_stop();
  _thread.join();
}

void Housekeeper::Ask(Kind kind, std::function<void()> chore) {
  bool isIdle = false;
  {
    const std::scoped_lock lock(_mutex);
    isIdle = !_busy && !Next();
    _waiting[kind] = std::move(chore);
  }
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  // A thread that is busy, or has chores waiting, finds this one without being woken.
  if (isIdle) _changed.notify_all();
}

void Housekeeper::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_busy && !Next(); });
}

std::function<void()>* Housekeeper::Next() {
  for (auto& chore : _waiting) {
    if (chore) return &chore;
  }
  return nullptr;
}

void Housekeeper::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (true) {
    if (!_changed.wait(lock, stop, [this] { return Next() != nullptr; })) return;
    std::function<void()>* next = Next();
    const auto kind = static_cast<Kind>(next - std::begin(_waiting));
    const std::function<void()> chore = std::exchange(*next, nullptr);
    _busy = true;
    lock.unlock();
    std::string problem;
    try {
      chore();
    } catch (const std::exception& error) {
      problem = error.what();
    }
    lock.lock();
    _busy = false;
    if (problem.empty()) {
      _failing[kind] = false;
    } else if (!std::exchange(_failing[kind], true)) {
      engine::Log::Warning(fmt::format("{}: {}", WhatFailed[kind], problem));
    }
    _changed.notify_all();
  }
}

}  // namespace host
