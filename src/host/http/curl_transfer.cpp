/*
 * Turns a request into a configured libcurl handle and its outcome into a reply. `CheckAddress`
 * stands apart, so that a caller can refuse an address before a handle exists. The constructor
 * sets all options and attaches the form; while the transfer runs, `Receive` gathers the body, and
 * `TakeReply` hands it over at the end. A refused option or address is thrown as
 * std::runtime_error with the text for the reply.
 */
#include "host/http/curl_transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/percent_encoded.h"

using namespace engine;

namespace host {
namespace {

constexpr long MaxRedirects = 32;
constexpr std::size_t MaxBodyBytes = std::size_t{256} << 20;
// The socket is read once a frame, so the buffer's size decides how fast a download can be.
constexpr long BufferBytes = 256 << 10;

// The cast to unsigned char is needed because `tolower` is undefined for negative values, which
// bytes above 127 can have as plain char.
std::string LowerCase(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

std::string HostOf(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // `c_str` would end at an embedded zero byte and only the part before it would be parsed, so
  // such an address counts as malformed.
  if (address.find('\0') != std::string::npos || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) ||
      curl_url_get(url.get(), CURLUPART_HOST, &text, 0)) {
    throw std::runtime_error("Malformed URL");
  }
  return LowerCase(std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get());
}

/// The option replaces the environment's list, which therefore has to be carried over.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // libcurl knows the star only as the whole list, where it means no proxy for any host. With the
  // loopback names in front it would lose that meaning.
  if (listed && std::string_view(listed) == "*") return listed;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", listed ? listed : "");
}

std::string ErrorText(CURLcode result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST: return std::string(HttpReply::UnresolvedHost);
    case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    // This is how the refusal by `Receive` of a body over `MaxBodyBytes` arrives here.
    case CURLE_WRITE_ERROR: return "The answer is too large";
    default: return curl_easy_strerror(result);
  }
}

}  // namespace

void CurlTransfer::CheckAddress(const std::string& address) {
  const std::string lowered = LowerCase(address);
  if (!lowered.starts_with("http://") && !lowered.starts_with("https://")) {
    throw std::runtime_error(ErrorText(CURLE_UNSUPPORTED_PROTOCOL));
  }
  // The dot in front lets one test cover the bare name and the names below it: "invalid" and
  // "a.invalid" match, "notinvalid" does not. The second ending is for names written with the
  // root's dot.
  const std::string name = "." + HostOf(address);
  if (name.ends_with(".invalid") || name.ends_with(".invalid.")) {
    throw std::runtime_error(ErrorText(CURLE_COULDNT_RESOLVE_HOST));
  }
}

CurlTransfer::CurlTransfer(const HttpRequest& request, const std::string& trustedCertificates) {
  // libcurl copies the strings it is given as options, so the request and the temporaries below
  // need not outlive the constructor.
  Set(CURLOPT_URL, request.address.c_str());
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, LowerCase(request.address).starts_with("https:") ? "https" : "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, MaxRedirects);
  Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  SetTrust(trustedCertificates);

  // In seconds the library takes no more than 24 days; in milliseconds it takes any int.
  Set(CURLOPT_TIMEOUT_MS, 1000L * std::max(request.timeoutSeconds, 0));
  Set(CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping the request would wait for a name lookup that is under way.
  Set(CURLOPT_QUICK_EXIT, 1L);

  Set(CURLOPT_ACCEPT_ENCODING, "");
  Set(CURLOPT_BUFFERSIZE, BufferBytes);
  Set(CURLOPT_UPLOAD_BUFFERSIZE, BufferBytes);
  Set(CURLOPT_WRITEFUNCTION, &Receive);
  // The handle keeps this address for `Receive`, so the object must stay where it is; copying is
  // deleted, which rules out moving too.
  Set(CURLOPT_WRITEDATA, this);

  // One field with a file name makes the whole form multipart. An empty form sets no body at all.
  if (std::ranges::any_of(request.form, [](const FormField& field) { return field.fileName.has_value(); })) {
    SetMultipartForm(request.form);
  } else if (!request.form.empty()) {
    SetEncodedForm(request.form);
  }
}

// A failed transfer yields only its error, without what had arrived of the body. A status of 400
// or more keeps the body and adds a text such as "HTTP error 404". The body is moved out, so this
// works once for each transfer.
HttpReply CurlTransfer::TakeReply(CURLcode result) {
  if (result != CURLE_OK) return {.error = ErrorText(result)};
  long status = 0;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  return {.status = static_cast<int>(status),
          .body = std::move(_body),
          .error = status >= 400 ? fmt::format("HTTP error {}", status) : ""};
}

// `curl_easy_setopt` is variadic and converts nothing, so a value must have exactly the type its
// option reads. That is why numbers are passed as long, as in 1L.
template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
  if (const CURLcode result = curl_easy_setopt(Handle(), option, value)) throw std::runtime_error(ErrorText(result));
}

void CurlTransfer::SetTrust(const std::string& trustedCertificates) {
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!trustedCertificates.empty()) {
    Set(CURLOPT_CAINFO, trustedCertificates.c_str());
    // Without this the authorities in the library's default folder would count beside those of the
    // file.
    Set(CURLOPT_CAPATH, nullptr);
  } else if (curl_version_info(CURLVERSION_NOW)->capath) {
    // The folder is read one authority at a time; parsing the whole bundle would stall a frame.
    Set(CURLOPT_CAINFO, nullptr);
  }
}

void CurlTransfer::SetEncodedForm(const std::vector<FormField>& form) {
  constexpr std::string_view PlainMarks = "-._~";
  std::string body;
  for (const FormField& field : form) {
    // Even a field with an empty name and value adds its '=', so the body is empty only before the
    // first field.
    if (!body.empty()) body += '&';
    body += PercentEncoded(field.name, PlainMarks) + '=' + PercentEncoded(field.value, PlainMarks);
  }
  // The copying option is needed because `body` ends with this method, before the transfer runs.
  Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void CurlTransfer::SetMultipartForm(const std::vector<FormField>& form) {
  _parts.reset(curl_mime_init(Handle()));
  for (const FormField& field : form) {
    curl_mimepart* part = curl_mime_addpart(_parts.get());
    curl_mime_name(part, field.name.c_str());
    // The length is passed along, so a file may contain zero bytes.
    curl_mime_data(part, field.value.data(), field.value.size());
    if (!field.fileName) continue;
    curl_mime_filename(part, field.fileName->c_str());
    curl_mime_type(part, field.mimeType.empty() ? "application/octet-stream" : field.mimeType.c_str());
  }
  // The handle reads the parts during the transfer without owning them, so they are kept in a
  // member.
  Set(CURLOPT_MIMEPOST, _parts.get());
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept {
  std::string& body = static_cast<CurlTransfer*>(transfer)->_body;
  // Tested before appending, so the body never grows past the limit; exactly `MaxBodyBytes` still
  // passes. The returned value makes libcurl end the transfer with `CURLE_WRITE_ERROR`.
  if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

}  // namespace host
