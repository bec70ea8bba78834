#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/promise.h"

namespace engine {

/// One field of a posted form.
struct FormField {
  std::string name;
  std::string value;
  /// Makes the field a file, whose bytes are `value`.
  std::optional<std::string> fileName = {};
  /// A file's type; "application/octet-stream" when empty.
  std::string mimeType = {};
};

struct HttpRequest {
  std::string address;
  /// Without fields the request is a GET. A form is posted as multipart when it has a file, else URL-encoded.
  std::vector<FormField> form = {};
  /// For the whole request; 0 is no limit.
  int timeoutSeconds = 0;
};

/// How a request ended.
struct HttpReply {
  /// The error of a request whose host name is unknown.
  static constexpr std::string_view UnresolvedHost = "Cannot resolve destination host";

  /// The HTTP status; 0 when no whole answer arrived.
  int status = 0;
  std::string body = {};
  /// Why the request failed, for a network error and for a status from 400 on; otherwise empty.
  std::string error = {};

  bool Failed() const { return !error.empty(); }
  bool IsNetworkError() const { return Failed() && status == 0; }
};

/// The host's way onto the network; the game uses it through Http. No operation waits for the network.
///
/// Only http and https are spoken, in redirects too, and certificates are verified.
class HttpClient {
public:
  using Id = std::uint64_t;
  struct Finished {
    Id id;
    HttpReply reply;
  };

  virtual ~HttpClient() = default;

  /// A request that cannot even start is reported by Pump like any other failure.
  virtual Id Start(HttpRequest request) = 0;
  /// Moves the requests on and gives those that have ended, each once.
  virtual std::vector<Finished> Pump() = 0;
  /// Drops every request, unreported.
  virtual void AbortAll() = 0;
};

/// The download facility, for the main thread. Any number of requests run at once.
///
/// Its promises always resolve, with a reply that may have failed, at the start of a later frame. Those that are
/// pending when the run ends stay so. A component waits with `Http::Get(address).While(this).Then(...)`, or in a
/// routine with `co_await Until([&] { return download.IsSettled(); })`.
class Http {
public:
  /// An address that is not http or https fails, so an address from outside can never read a local file.
  static Promise<HttpReply> Send(HttpRequest request);
  static Promise<HttpReply> Get(std::string address) { return Send({.address = std::move(address)}); }

  /// Reads the regular file of a local file address: "file:///" followed by its path as it is, without escapes. The
  /// reading is done on the DiskThread, after the work on files that was given before it.
  static Promise<HttpReply> GetLocalFile(std::string_view address);
};

}  // namespace engine
