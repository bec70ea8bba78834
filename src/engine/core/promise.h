#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

/// The part of a promise that does not depend on the type of its value.
class PromiseState {
public:
  bool IsSettled() const;
  std::exception_ptr Error() const;

  /// The first call runs `storeValue`, keeps `error` and runs the continuations; later calls do nothing.
  void Settle(const std::function<void()>& storeValue, std::exception_ptr error);
  void WhenSettled(std::function<void()> continuation);

private:
  mutable std::mutex _mutex;
  bool _settled = false;
  std::exception_ptr _error;
  std::vector<std::function<void()>> _continuations;
};

/// A result that comes later: a value of T, or an exception. Copies share one result, and the first Resolve or Reject
/// decides it. Continuations run on the thread that settles the promise, or at once when it is settled already.
/// A rejection that nobody catches is dropped, and so is an exception in a continuation: a chain that is not handed on
/// should end with `.Catch(&Log::Exception)`.
template <class T = void>
class Promise {
public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  /// A pending promise.
  Promise() = default;

  static Promise Resolved(Value value = {}) {
    Promise promise;
    promise.Resolve(std::move(value));
    return promise;
  }

  template <class Error>
  static Promise Rejected(Error error) {
    Promise promise;
    promise.Reject(std::move(error));
    return promise;
  }

  /// Resolves with all values in order once every promise has; rejects with the first rejection.
  static auto All(const std::vector<Promise>& promises) {
    Promise<std::conditional_t<std::is_void_v<T>, void, std::vector<Value>>> all;
    auto gathering = std::make_shared<Gathering>(promises.size());
    if (promises.empty()) all.Resolve();
    for (std::size_t index = 0; index < promises.size(); ++index) {
      promises[index].WhenSettled([all, gathering, index](const Promise& one) {
        if (auto error = one.Error()) return all.Reject(error);
        gathering->values[index].emplace(one.Result());
        if (--gathering->missing == 0) all.SettleBy([&] { return gathering->Whole(); });
      });
    }
    return all;
  }

  void Resolve(Value value = {}) const {
    const auto state = _state;
    state->Settle([&] { state->value.emplace(std::move(value)); }, nullptr);
  }
  void Reject(std::exception_ptr error) const { std::shared_ptr(_state)->Settle({}, std::move(error)); }
  template <class Error>
  void Reject(Error error) const requires std::is_base_of_v<std::exception, Error> {
    Reject(std::make_exception_ptr(std::move(error)));
  }

  bool IsSettled() const { return _state->IsSettled(); }
  bool IsResolved() const { return IsSettled() && !Error(); }
  /// The rejection; empty while pending and when resolved.
  std::exception_ptr Error() const { return _state->Error(); }

  /// The value. Throws the rejection, or a logic error while the promise is pending.
  const Value& Result() const {
    if (!IsSettled()) throw std::logic_error("The promise is still pending");
    if (auto error = Error()) std::rethrow_exception(error);
    return *_state->value;
  }

  /// Settles `other` the way this promise settles.
  void Forward(Promise other) const {
    WhenSettled([other](const Promise& self) {
      self.IsResolved() ? other.Resolve(self.Result()) : other.Reject(self.Error());
    });
  }

  /// Calls `next` with the value and gives a promise of its result, which may be nothing, a value or another promise.
  /// A rejection, or an exception from `next`, rejects the promise returned.
  template <class Next>
  auto Then(Next next) const {
    using Returned = decltype(Call(next, std::declval<const Value&>()));
    decltype(PromiseOf(static_cast<std::decay_t<Returned>*>(nullptr))) chained;
    WhenSettled([chained, next = std::move(next)](const Promise& self) mutable {
      if (auto error = self.Error()) return chained.Reject(error);
      chained.SettleBy([&] { return Call(next, self.Result()); });
    });
    return chained;
  }

  /// Calls `handler` with the rejection. The promise returned resolves once this one has resolved or the rejection was
  /// handled, and rejects when the handler throws.
  Promise<void> Catch(std::function<void(const std::exception_ptr&)> handler) const {
    Promise<void> handled;
    WhenSettled([handled, handler = std::move(handler)](const Promise& self) {
      handled.SettleBy([&] {
        if (auto error = self.Error()) handler(error);
      });
    });
    return handled;
  }

  /// Calls `action` however the promise settles. The promise returned then settles like this one.
  Promise Finally(std::function<void()> action) const {
    Promise after;
    WhenSettled([after, action = std::move(action)](const Promise& self) {
      Guarded(action);
      self.Forward(after);
    });
    return after;
  }

  /// The same promise for as long as `owner` lives. Once it is destroyed, the promise returned stays pending, so
  /// continuations may capture the owner: `request.While(this).Then([this](auto reply) { ... })`.
  Promise While(const Entity* owner) const {
    Promise owned;
    WhenSettled([owned, owner = Ref(owner)](const Promise& self) {
      if (owner && !owner->IsDoomed()) self.Forward(owned);
    });
    return owned;
  }

  /// Settles the promise with what `produce` returns (nothing, a value or a promise) or throws.
  template <class Produce>
  void SettleBy(Produce&& produce) const {
    using Returned = std::decay_t<std::invoke_result_t<Produce>>;
    try {
      if constexpr (std::is_void_v<Returned>) {
        produce();
        Resolve();
      } else if constexpr (std::is_same_v<Returned, Promise>) {
        produce().Forward(*this);
      } else {
        Resolve(produce());
      }
    } catch (...) {
      Reject(std::current_exception());
    }
  }

private:
  struct Shared : PromiseState {
    std::optional<Value> value;
  };

  struct Gathering {
    explicit Gathering(std::size_t count) : values(count), missing(count) {}

    auto Whole() const {
      if constexpr (!std::is_void_v<T>) {
        std::vector<Value> whole;
        whole.reserve(values.size());
        for (const auto& value : values) whole.push_back(*value);
        return whole;
      }
    }

    std::vector<std::optional<Value>> values;
    std::atomic<std::size_t> missing;
  };

  explicit Promise(std::shared_ptr<Shared> state) : _state(std::move(state)) {}

  template <class Plain>
  static Promise<Plain> PromiseOf(Plain*);
  template <class Inner>
  static Promise<Inner> PromiseOf(Promise<Inner>*);

  template <class Next>
  static auto Call(Next& next, [[maybe_unused]] const Value& value) {
    if constexpr (std::is_void_v<T>) {
      return next();
    } else {
      return next(value);
    }
  }

  // The state holds its continuations, so they hold it weakly; whoever settles it keeps it alive meanwhile.
  void WhenSettled(std::function<void(const Promise&)> continuation) const {
    _state->WhenSettled([state = std::weak_ptr(_state), continuation = std::move(continuation)] {
      continuation(Promise(state.lock()));
    });
  }

  std::shared_ptr<Shared> _state = std::make_shared<Shared>();
};

}  // namespace engine
