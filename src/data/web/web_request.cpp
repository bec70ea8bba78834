/*
 * Sends HTTP requests and turns their replies into text or JSON by way of promises. Each operation
 * builds a request and gives it to Send; a following step checks the reply and reads its body, and
 * what that step throws rejects the promise that the caller holds. PostRequest builds on PostForm,
 * and DownloadJSON on DownloadTextFile, so each pair shares its error handling.
 */
#include "data/web/web_request.h"

#include "data/web/secrets.h"
#include "framework/log/velto_log.h"
#include "framework/threading/promise_extensions.h"

using namespace engine;

namespace Tovrin {
namespace {

/// Starts the request, and later hands over its reply, among the executor's per-frame actions.
Promise<HttpReply> Send(HttpRequest request) {
  const Promise<HttpReply> reply;
  // The promise is copied into the action and settled there, while the caller already holds the
  // one made from it. The lambda is mutable because the request is moved out of its capture.
  MainThreadExecutor::ExecuteInUpdate([reply, request = std::move(request)]() mutable {
    reply.SettleBy([&] { return Http::Send(std::move(request)); });
  });
  // The empty step changes nothing in the reply; it is there to move the settling to the main
  // thread.
  return Tools::Extensions::PromiseExtensions::ThenInMainThread(reply, [](const HttpReply&) {});
}

std::string BodyOf(const HttpReply& reply) {
  if (reply.Failed()) throw std::runtime_error(reply.error);
  return reply.body;
}

}  // namespace

Promise<std::string> WebRequest::PostForm(std::string url, JSONObject parameters, int requestTimeout,
                                          const Attachment& file) {
  HttpRequest request{.address = std::move(url), .timeoutSeconds = requestTimeout};
  if (file) {
    // Nothing is sent without the file's content: the promise is rejected at once.
    if (!file->Bytes) return Promise<std::string>::Rejected(std::runtime_error("Cannot read " + file->Path));
    request.form.push_back({"file", {file->Bytes->begin(), file->Bytes->end()}, file->Name, file->MimeType});
  }
  if (parameters.IsNullLike()) parameters = JSONObject();
  // Only the parameters are counted, so a form with just a file gets the filler too.
  if (parameters.Count() == 0) parameters.Add("Fill", "Empty");
  for (const auto& [key, value] : parameters) request.form.push_back({key, value.Stringified()});

  return Send(std::move(request)).Then(BodyOf);
}

Promise<JSONNode> WebRequest::PostRequest(std::string url, JSONObject parameters, int requestTimeout,
                                          const Attachment& file) {
  return PostForm(std::move(url), std::move(parameters), requestTimeout, file).Then([](std::string_view body) {
    return JSONNode::Parse(body);
  });
}

Promise<JSONNode> WebRequest::GetRequest(std::string url) {
  return Send({std::move(url)}).Then([](const HttpReply& reply) {
    // Only a network error rejects here, unlike in BodyOf; the body of an error status is parsed
    // like any other.
    if (reply.IsNetworkError()) {
      VeltoLog::Log(reply.error);
      throw std::runtime_error(reply.error);
    }
    return JSONNode::Parse(reply.body);
  });
}

Promise<std::string> WebRequest::DownloadTextFile(std::string url) { return Send({std::move(url)}).Then(BodyOf); }

Promise<JSONObject> WebRequest::DownloadJSON(std::string url) {
  return DownloadTextFile(url).Then([url](std::string_view text) {
    VeltoLog::Log(LogSource::Web, "Content :", Secrets::MayHoldOne(text) ? Secrets::Hidden : text);
    const JSONNode json = JSONNode::Parse(text);
    // Any other JSON gives its object view, which is none.
    if (json.IsNullLike()) throw std::runtime_error("Can't parse content at url : " + url);
    return json.AsObject();
  });
}

std::string WebRequest::BuildQueryString(const std::string& url, const JSONObject& queryStrings) {
  const std::string_view beforeFragment = std::string_view(url).substr(0, url.find('#'));
  const size_t mark = beforeFragment.find('?');
  const bool hasQuery = mark != beforeFragment.npos && mark + 1 < beforeFragment.size();

  std::string pairs;
  // With b = 2 and c = 3, "list" becomes "list?b=2&c=3", and "list?a=1" becomes
  // "list?a=1&b=2&c=3".
  for (const auto& [key, value] : queryStrings) pairs += (pairs.empty() ? "" : "&") + key + "=" + value.Value();
  return url + (hasQuery ? "&" : "?") + pairs;
}

}  // namespace Tovrin
