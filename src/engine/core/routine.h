#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// Names a started routine, for Component::StopRoutine. The default names none.
enum class RoutineId : std::uint64_t {};

/// Where a started routine stands and what it waits for. A routine never resumes in the frame in which it suspended.
struct RoutineWait {
  enum class Kind : std::uint8_t { Frame, GameTime, RealTime, Condition };

  std::coroutine_handle<> resumeAt;
  Kind kind = Kind::Frame;
  double until = 0;
  bool (*holds)(void* condition) = nullptr;
  void* condition = nullptr;
};

/// Work that spans frames, written as a coroutine and started with Component::StartRoutine.
///
///     Routine Door::CloseSoon() {
///       co_await Seconds(0.5);
///       co_await Until([this] { return _doorway.empty(); });
///       co_await SwingShut();  // another routine: runs at once, and this one goes on as soon as it ends
///     }
///
/// Routines resume once a frame, after OnFrame, in the order in which they were started. An exception travels up
/// through the awaiting routines and is logged at the top. Pass arguments by value, and never make a capturing lambda
/// a coroutine: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineWait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  /// A routine that has already ended.
  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool IsDone() const { return !_handle || _handle.done(); }

  bool await_ready() const { return IsDone(); }
  Handle await_suspend(Handle caller) {
    _handle.promise().wait = caller.promise().wait;
    _handle.promise().caller = caller;
    return _handle;
  }
  void await_resume() {
    if (_handle && _handle.promise().error) std::rethrow_exception(std::exchange(_handle.promise().error, nullptr));
  }

private:
  friend class Scheduler;
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Waits for the next frame.
struct NextFrame : std::suspend_always {
  void await_suspend(Routine::Handle routine) const {
    RoutineWait& wait = *routine.promise().wait;
    wait.resumeAt = routine;
    wait.kind = RoutineWait::Kind::Frame;
  }
};

/// Waits for a span of game time, and at least for the next frame.
struct Seconds : std::suspend_always {
  constexpr explicit Seconds(double length) : seconds(length) {}
  void await_suspend(Routine::Handle routine) const;

  double seconds;
};

/// Waits for a span of real time, whatever the time scale, and at least for the next frame.
struct RealSeconds : std::suspend_always {
  constexpr explicit RealSeconds(double length) : seconds(length) {}
  void await_suspend(Routine::Handle routine) const;

  double seconds;
};

/// Waits until a condition holds. It is tested at once, and then once a frame.
template <class Condition>
class Until {
public:
  explicit Until(Condition condition) : _condition(std::move(condition)) {}

  bool await_ready() { return static_cast<bool>(_condition()); }
  void await_suspend(Routine::Handle routine) {
    const auto holds = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
    *routine.promise().wait = {routine, RoutineWait::Kind::Condition, 0, holds, this};
  }
  void await_resume() const {}

private:
  Condition _condition;
};

}  // namespace engine
