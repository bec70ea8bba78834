#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/http_client.h"
#include "support/test_run.h"

/// A real web server on 127.0.0.1 that remembers what arrives. A path without an answer gets the status 404.
class LoopbackServer {
public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
    /// The query's and the form's text fields.
    std::map<std::string, std::string> fields;
    std::vector<engine::FormField> files;
  };

  enum class Manner {
    Plain,
    Held,      ///< Nothing is sent before Release.
    CutShort,  ///< The connection is closed in the middle of the body.
  };

  struct Answer {
    std::string body = {};
    int status = 200;
    std::string redirectTo = {};
    Manner manner = Manner::Plain;
  };

  /// With Tls the server shows a certificate that it has signed itself.
  enum class Security { None, Tls };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  /// Such as "http://127.0.0.1:40123/icon.png".
  std::string Address(std::string_view path = {}) const;
  std::string CertificateFile() const;

  /// Sets or replaces the answer to a path. A handler runs on one of the server's threads.
  void On(const std::string& path, Answer answer);
  void OnEach(const std::string& path, std::function<Answer(const Request&)> handler);
  /// Lets the held answers go, now and from now on.
  void Release();

  /// What has arrived, oldest first.
  std::vector<Request> Requests() const;
  std::vector<std::string> Paths() const;

private:
  struct Inside;

  std::unique_ptr<Inside> _inside;
};

/// Runs frames until `done` holds, leaving the network real time between them. False after half a minute without.
bool WaitForNetwork(TestRun& run, const std::function<bool()>& done);

/// Runs frames until the promise settles, and gives its value or throws its rejection.
template <class T>
auto Await(TestRun& run, const engine::Promise<T>& promise) {
  WaitForNetwork(run, [&] { return promise.IsSettled(); });
  return promise.Result();
}

/// Runs frames until the promise settles, and gives the message of its rejection.
template <class T>
std::string AwaitError(TestRun& run, const engine::Promise<T>& promise) {
  if (!WaitForNetwork(run, [&] { return promise.IsSettled(); })) return "(pending)";
  return promise.IsResolved() ? "(resolved)" : engine::MessageOf(promise.Error());
}
