/*
 * Runs requests side by side on one thread, and they advance only while `Pump` is called. `Start`
 * hands a transfer to the session, which holds it until libcurl reports its end and `Pump` returns
 * the reply. A request that is refused at the start still gets an id, and its error comes back
 * from the next `Pump`.
 */
#include "host/http/curl_client.h"

#include <map>
#include <utility>

#include "host/http/curl_transfer.h"

using namespace engine;

namespace host {

/// The initialised library, with its connections and the transfers that are under way.
class CurlClient::Session {
public:
  Session() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
    if (!_multi) throw std::runtime_error("The HTTP client does not start");
  }

  ~Session() {
    // The order matters: handles leave the multi handle before they are freed, and the library is
    // shut down after everything that uses it.
    for (const auto& [handle, running] : _running) curl_multi_remove_handle(_multi, handle);
    _running.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
  }

  void Add(Id id, std::unique_ptr<CurlTransfer> transfer) {
    CURL* handle = transfer->Handle();
    if (const CURLMcode code = curl_multi_add_handle(_multi, handle))
      throw std::runtime_error(curl_multi_strerror(code));
    _running[handle] = {id, std::move(transfer)};
  }

  void Pump(std::vector<Finished>& finished) {
    int left = 0;
    curl_multi_perform(_multi, &left);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
      // `extract` takes the entry out of the map but keeps the transfer alive until the handle is
      // removed. The result is read before that, because removing the handle makes `message`
      // invalid.
      const auto ended = _running.extract(message->easy_handle);
      finished.push_back({ended.mapped().id, ended.mapped().transfer->TakeReply(message->data.result)});
      curl_multi_remove_handle(_multi, ended.key());
    }
  }

private:
  struct Running {
    Id id;
    std::unique_ptr<CurlTransfer> transfer;
  };

  CURLM* _multi = nullptr;
  std::map<CURL*, Running> _running;
};

CurlClient::CurlClient(std::string trustedCertificates) : _trustedCertificates(std::move(trustedCertificates)) {}

CurlClient::~CurlClient() = default;

HttpClient::Id CurlClient::Start(HttpRequest request) {
  const Id id = ++_lastId;
  try {
    // Comes before the session is made, so a refused address does not initialise the library.
    CurlTransfer::CheckAddress(request.address);
    if (!_session) _session = std::make_unique<Session>();
    _session->Add(id, std::make_unique<CurlTransfer>(request, _trustedCertificates));
  } catch (const std::runtime_error& refusal) {
    _refused.push_back({id, {.error = refusal.what()}});
  }
  return id;
}

std::vector<HttpClient::Finished> CurlClient::Pump() {
  std::vector<Finished> finished = std::exchange(_refused, {});
  if (_session) _session->Pump(finished);
  return finished;
}

void CurlClient::AbortAll() {
  // Neither refusals nor running transfers are reported after this. The next `Start` makes a new
  // session, and ids go on counting.
  _refused.clear();
  _session.reset();
}

}  // namespace host
