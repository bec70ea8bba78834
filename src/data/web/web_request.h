#pragma once

#include <string>

#include "data/web/form_file.h"
#include "engine/platform/http_client.h"
#include "framework/json/json_node.h"

namespace Tovrin {

/// The framework's way to the web. Any thread may call it: each operation returns at once, and its promise settles
/// among the executor's per-frame actions. Nothing is tried twice.
///
/// A network error or an error status rejects with the client's error text, and malformed JSON with the parser's.
class WebRequest {
public:
  /// The time-out that the services pass. The client counts it in seconds.
  static constexpr int DefaultTimeout = 5000;

  /// Posts each member of `parameters` as a text field, after the file, and gives the answer's body unread. A form
  /// without fields gets "Fill", which is also added to the caller's object. A time-out of 0 is none.
  static engine::Promise<std::string> PostForm(std::string url, JSONObject parameters,
                                               int requestTimeout = DefaultTimeout, const Attachment& file = nullptr);
  /// PostForm, and the body as the parser reads it: none for a body without brackets, such as "" or "OK". A body
  /// that the parser refuses rejects with its message. Whoever needs an object must test for one.
  static engine::Promise<JSONNode> PostRequest(std::string url, JSONObject parameters,
                                               int requestTimeout = DefaultTimeout, const Attachment& file = nullptr);

  /// An error status resolves too. Both give what the parser makes of the body, as PostRequest does.
  static engine::Promise<JSONNode> GetRequest(std::string url);
  static engine::Promise<std::string> DownloadTextFile(std::string url);
  /// Rejects a text that is no JSON; other JSON than an object gives none.
  static engine::Promise<JSONObject> DownloadJSON(std::string url);

  /// Appends the members as a query, without escaping them.
  static std::string BuildQueryString(const std::string& url, const JSONObject& queryStrings);
};

}  // namespace Tovrin
