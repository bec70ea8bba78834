#pragma once

#include "engine/core/promise.h"
#include "framework/threading/main_thread_executor.h"

/// Continuations that run on the main thread, whichever thread settles the promise.
namespace Tovrin::Tools::Extensions::PromiseExtensions {

/// Calls `func` with the per-frame actions once `source` resolves. When `func` returns nothing, the new promise then
/// resolves with the source's value; when it returns a promise, it settles like that one. A rejection of the source,
/// or an exception from `func`, rejects it.
template <class T, class Func>
auto ThenInMainThread(const engine::Promise<T>& source, Func func) {
  return source.Then([func = std::move(func)](const auto&... value) {
    const auto call = [func, value...]() mutable {
      if constexpr (std::is_void_v<decltype(func(value...))>) {
        func(value...);
        return engine::Promise<T>::Resolved(value...);
      } else {
        return func(value...);
      }
    };
    engine::Promise<> turn;
    auto result = turn.Then(call);
    MainThreadExecutor::ExecuteInUpdate([turn] { turn.Resolve(); });
    return result;
  });
}

/// A resolution passes straight through. A rejection is given to `func` in the late phase, and then rejects the new
/// promise too.
template <class T>
engine::Promise<T> CatchInMainThread(const engine::Promise<T>& source,
                                     std::function<void(const std::exception_ptr&)> func) {
  engine::Promise<T> result;
  source.Then([result](const auto&... value) { result.Resolve(value...); })
      .Catch([result, func = std::move(func)](const std::exception_ptr& error) {
        MainThreadExecutor::ExecuteInLateFrame([result, func, error] {
          engine::Guarded([&] { func(error); });
          result.Reject(error);
        });
      });
  return result;
}

/// Queues `func` with the per-frame actions however `source` settles. The new promise does not wait for it.
template <class T>
engine::Promise<T> FinallyInMainThread(const engine::Promise<T>& source, std::function<void()> func) {
  return source.Finally([func = std::move(func)] { MainThreadExecutor::ExecuteInUpdate(func); });
}

}  // namespace Tovrin::Tools::Extensions::PromiseExtensions
