#pragma once

#include <memory>

#include "engine/platform/http_client.h"

namespace host {

/// HTTP over libcurl's multi interface. The library is not initialised before the first request goes out.
///
/// The environment's proxy is used, except for loopback. A name under the reserved domain ".invalid" is unresolved
/// without asking a name server or a proxy. A request that began with https is never redirected to plain http.
class CurlClient final : public engine::HttpClient {
public:
  /// `trustedCertificates` names a PEM file that takes the place of the system's authorities.
  explicit CurlClient(std::string trustedCertificates = {});
  ~CurlClient() override;

  Id Start(engine::HttpRequest request) override;
  std::vector<Finished> Pump() override;
  void AbortAll() override;

private:
  class Session;

  std::string _trustedCertificates;
  std::unique_ptr<Session> _session;
  std::vector<Finished> _refused;
  Id _lastId = 0;
};

}  // namespace host
