#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/platform/http_client.h"

namespace host {

/// One request as a libcurl handle: its options, its form and the body that arrives.
class CurlTransfer {
public:
  /// Throws the request's error text for an address that must not go out. Needs no initialised library.
  static void CheckAddress(const std::string& address);

  /// Throws when the library refuses one of the options.
  CurlTransfer(const engine::HttpRequest& request, const std::string& trustedCertificates);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* Handle() const { return _handle.get(); }
  engine::HttpReply TakeReply(CURLcode result);

private:
  template <class Value>
  void Set(CURLoption option, Value value);
  void SetTrust(const std::string& trustedCertificates);
  void SetEncodedForm(const std::vector<engine::FormField>& form);
  void SetMultipartForm(const std::vector<engine::FormField>& form);
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept;

  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> _parts{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
  std::string _body;
};

}  // namespace host
