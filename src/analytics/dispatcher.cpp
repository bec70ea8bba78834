/*
 * Holds work back at two gates: closures until the hub opens, and deliveries until their provider
 * is ready. Deliver queues first and drains at once, so a new event cannot overtake older ones. If
 * something is left over, a Poll subscription tries again until all the queues are empty, then
 * removes itself.
 */
#include "analytics/dispatcher.h"

#include "analytics/analytics_center.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

using namespace engine;

namespace Tovrin::Services::ExternalServices::Analytics {
namespace {

constexpr double SecondsBetweenLooks = 0.05;

template <class Work>
void Enqueue(std::deque<Work>& line, Work work) {
  // The oldest entry makes room: with 256 waiting, the next one pushes out the first.
  if (line.size() == AnalyticsCenter::MaxWaiting) line.pop_front();
  line.push_back(std::move(work));
}

template <class Work>
Work Dequeue(std::deque<Work>& line) {
  Work work = std::move(line.front());
  line.pop_front();
  return work;
}

}  // namespace

void Dispatcher::Add(std::unique_ptr<IAnalyticsProvider> provider) {
  const std::string name = provider->Name();
  // Checked before the insertion below, since indexing the map would create the entry.
  if (Find(name)) throw std::logic_error("Two analytics providers are called " + name);
  _outlets[name].provider = std::move(provider);
}

IAnalyticsProvider* Dispatcher::Find(std::string_view name) const {
  const auto outlet = _outlets.find(name);
  return outlet == _outlets.end() ? nullptr : outlet->second.provider.get();
}

void Dispatcher::Open() {
  while (!_beforeOpening.empty()) Dequeue(_beforeOpening)();
  // Set after the loop, so work that arrives while the queue is being run joins its end and keeps
  // its turn.
  _isOpen = true;
}

void Dispatcher::WhenOpen(std::function<void()> work) { _isOpen ? work() : _beforeOpening.push_back(std::move(work)); }

void Dispatcher::Deliver(std::string_view providerName, Delivery delivery) {
  const auto outlet = _outlets.find(providerName);
  if (outlet == _outlets.end()) return;
  Enqueue(outlet->second.waiting, std::move(delivery));
  if (!outlet->second.Drain()) StartWatching();
}

bool Dispatcher::Outlet::Drain() {
  // Readiness is asked again before each delivery, so a provider that stops being ready keeps the
  // rest of its queue.
  while (!waiting.empty() && provider->IsReady()) {
    try {
      // Taken off the queue before it runs, so a delivery that throws is not tried again.
      Dequeue(waiting)(*provider);
    } catch (const std::exception&) {
      // An outside service's trouble is no concern of the game's, and must not hold up the events behind.
    }
  }
  return waiting.empty();
}

void Dispatcher::StartWatching() {
  if (_watch) return;
  _nextLook = Time::Real() + SecondsBetweenLooks;
  _watch = Runtime::Current().On(FrameStage::Poll).Add([this] {
    if (Time::Real() >= _nextLook) LookAgain();
  });
}

void Dispatcher::LookAgain() {
  _nextLook = Time::Real() + SecondsBetweenLooks;
  for (auto& [name, outlet] : _outlets) outlet.Drain();
  if (std::ranges::all_of(_outlets, [](const auto& entry) { return entry.second.waiting.empty(); })) {
    // Clearing the member as well lets StartWatching subscribe again later.
    Runtime::Current().On(FrameStage::Poll).Remove(*std::exchange(_watch, std::nullopt));
  }
}

}  // namespace Tovrin::Services::ExternalServices::Analytics
