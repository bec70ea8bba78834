/*
 * Turns the polled HttpClient into promises, and reads local files through the DiskThread. Send
 * starts a request and files its promise under the client's id; Deliver, run in the Poll stage,
 * resolves the promises of those that have ended.
 */
#include "engine/platform/http_client.h"

#include <map>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/core/state.h"
#include "engine/platform/disk_thread.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

/// The run's unanswered requests. It takes part in a frame only while there are some.
class Requests {
public:
  ~Requests() { _client->AbortAll(); }

  Promise<HttpReply> Start(HttpRequest request) {
    const HttpClient::Id id = _client->Start(std::move(request));
    if (_poll == Subscription{}) _poll = PollStage().Add([this] { Deliver(); });
    return _pending[id];
  }

private:
  static Event<>& PollStage() { return Runtime::Current().On(FrameStage::Poll); }

  void Deliver() {
    // The promise leaves the map before it resolves, so a handler may start another request
    // meanwhile. This relies on Pump giving each id once.
    for (auto& [id, reply] : _client->Pump()) _pending.extract(id).mapped().Resolve(std::move(reply));
    if (_pending.empty()) PollStage().Remove(std::exchange(_poll, {}));
  }

  std::shared_ptr<HttpClient> _client = Platform().http;
  std::map<HttpClient::Id, Promise<HttpReply>> _pending;
  Subscription _poll = {};
};

HttpReply ReadLocalFile(std::string_view address) {
  constexpr std::string_view Scheme = "file://";
  if (!address.starts_with("file:///")) return {.error = "Not a local file address"};
  auto bytes = ReadWholeFile(std::string(address.substr(Scheme.size())));
  if (!bytes) return {.error = "Cannot read the file"};
  return {.status = 200, .body = std::move(*bytes)};
}

}  // namespace

Promise<HttpReply> Http::Send(HttpRequest request) { return State<Requests>().Start(std::move(request)); }

Promise<HttpReply> Http::GetLocalFile(std::string_view address) {
  // The work runs later on another thread, so it owns a copy of the text that the view points to.
  return DiskThread::Run([address = std::string(address)] { return ReadLocalFile(address); });
}

}  // namespace engine
