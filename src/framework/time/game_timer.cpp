/*
 * Keeps a clock by subtracting from real time the spans spent without focus, which the focus
 * callback adds up.
 */
#include "framework/time/game_timer.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "framework/threading/main_thread_executor.h"

using namespace engine;

namespace Tovrin::Tools::Engine {
namespace {

struct Clock {
  bool isInit = false;
  bool hasFocus = true;
  double focusOutTime = 0;
  double baseTime = 0;
};

}  // namespace

double GameTimer::GetTime() {
  Init();
  const Clock& clock = State<Clock>();
  return (clock.hasFocus ? Time::Real() : clock.focusOutTime) - clock.baseTime;
}

void GameTimer::Init() {
  Clock& clock = State<Clock>();
  if (std::exchange(clock.isInit, true)) return;
  clock.hasFocus = Runtime::Current().HasFocus();
  MainThreadExecutor::ExecuteOnEachFocusChange(OnAppFocus);
}

void GameTimer::OnAppFocus(bool hasFocus) {
  Clock& clock = State<Clock>();
  // A repeated notice must not count a span twice.
  if (std::exchange(clock.hasFocus, hasFocus) == hasFocus) return;
  if (hasFocus) {
    // Focus lost at 10 and regained at 25 adds 15, so at 30 the clock reads 15, going on from 10.
    clock.baseTime += Time::Real() - clock.focusOutTime;
  } else {
    clock.focusOutTime = Time::Real();
  }
}

}  // namespace Tovrin::Tools::Engine
