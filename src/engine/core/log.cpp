/*
 * Routes each log line by the state of its thread and of the runtime. A HeldLines on the thread
 * takes the line first, before it is counted or written; without a runtime it can only go to
 * standard error. Otherwise it is counted if it is an error, given to the sink on the calling
 * thread, and told to the listeners on the main thread.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>

#include "engine/core/runtime.h"
#include "engine/core/state.h"

namespace engine {
namespace {

struct LogState {
  std::mutex sinkMutex;
  std::atomic<int> errorCount = 0;
  Event<LogLevel, std::string_view> onMessage;
  int listenerDepth = 0;
};

// The innermost HeldLines of this thread; other threads are not affected by it.
thread_local HeldLines* held = nullptr;

// Listeners may log, but one that fails on every line, its own failure included, must not recurse for ever.
constexpr int DeepestListener = 4;

void TellListeners(LogLevel level, std::string_view text) {
  LogState& log = State<LogState>();
  // A listener that logs on every call is nested four deep, and the fifth line skips the
  // listeners. It has still reached the sink and the error count.
  if (log.listenerDepth == DeepestListener) return;
  ++log.listenerDepth;
  log.onMessage(level, text);
  --log.listenerDepth;
}

}  // namespace

template class Event<>;

void Log::Exception(const std::exception_ptr& error) { Write(LogLevel::Exception, MessageOf(error)); }

void Log::Write(LogLevel level, std::string_view text) {
  if (held) {
    held->_lines.emplace_back(level, text);
    return;
  }
  if (!Runtime::Exists()) {
    if (level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
    return;
  }

  Runtime& runtime = Runtime::Current();
  LogState& log = State<LogState>();
  if (level >= LogLevel::Error) ++log.errorCount;
  if (const auto& sink = runtime.Platform().logSink) {
    // Admits one thread at a time, and is released before the listeners run, since they may log
    // and come back here.
    const std::scoped_lock lock(log.sinkMutex);
    sink(level, text);
  }

  if (runtime.IsMainThread()) {
    TellListeners(level, text);
  } else {
    // `text` is only a view and may be gone when the main thread gets to this, so the line is
    // copied.
    runtime.Post([level, line = std::string(text)] { TellListeners(level, line); });
  }
}

// Holders nest like a stack, so they must end in reverse order on the thread that made them. Lines
// not taken by then are lost.
HeldLines::HeldLines() : _outer(std::exchange(held, this)) {}

HeldLines::~HeldLines() { held = _outer; }

Event<LogLevel, std::string_view>& Log::OnMessage() { return State<LogState>().onMessage; }

int Log::ErrorCount() { return State<LogState>().errorCount; }

std::string MessageOf(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
    return {};
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "An exception of an unknown kind";
  }
}

}  // namespace engine
