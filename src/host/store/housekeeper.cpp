/*
 * Runs chores on a thread that the first Ask starts. Ask fills its kind's slot; Work empties it
 * and runs the chore with the mutex released, so Ask and TakeReports need not wait for it.
 * Problems gather in _reports.
 */
#include "host/store/housekeeper.h"

#include <fmt/core.h>

#include <utility>

namespace host {

namespace {

// Indexed by Kind, so the order must follow the enum.
constexpr const char* WhatFailed[] = {"The journal of the save was not folded in",
                                      "The backup of the save was not refreshed"};

}  // namespace

Housekeeper::~Housekeeper() {
  if (!_thread.joinable()) return;
  {
    const std::scoped_lock lock(_mutex);
    // Even after a stop request, Work's wait gives true while a slot is filled, so a chore left
    // here would still run.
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
  // Checked outside the mutex, so calls to Ask must not overlap.
  if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  // A thread that is busy, or has chores waiting, finds this one without being woken.
  if (isIdle) _changed.notify_all();
}

void Housekeeper::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_busy && !Next(); });
}

std::vector<std::string> Housekeeper::TakeReports() {
  const std::scoped_lock lock(_mutex);
  return std::exchange(_reports, {});
}

void Housekeeper::Report(std::string line) {
  const std::scoped_lock lock(_mutex);
  _reports.push_back(std::move(line));
}

std::function<void()>* Housekeeper::Next() {
  // Starts after the kind that ran last: with _last 0 it tries 1, then 0.
  for (int step = 1; step <= KindCount; ++step) {
    auto& chore = _waiting[(_last + step) % KindCount];
    if (chore) return &chore;
  }
  return nullptr;
}

void Housekeeper::Work(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (true) {
    if (!_changed.wait(lock, stop, [this] { return Next() != nullptr; })) return;
    std::function<void()>* next = Next();
    _last = static_cast<int>(next - std::begin(_waiting));
    // Emptied before the chore runs, so that an Ask for the same kind meanwhile gets its own turn.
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
      _failing[_last] = false;
    } else if (!std::exchange(_failing[_last], true)) {
      _reports.push_back(fmt::format("{}: {}", WhatFailed[_last], problem));
    }
    _changed.notify_all();
  }
}

}  // namespace host
