/*
 * Finds and removes secret members in JSON documents and in plain texts. Documents are walked
 * member by member and matched by exact key; a text cannot be walked, so it is searched for a key
 * with a colon after it and hidden as a whole.
 */
#include "data/web/secrets.h"

#include <algorithm>
#include <array>

namespace Tovrin::Secrets {
namespace {

constexpr std::array<std::string_view, 3> Keys = {"password", "token", "androidKeystorePassword"};

JSONNode CopyWithout(const JSONNode& node) {
  if (node.IsArray()) {
    JSONArray copy;
    for (const JSONNode& item : node.AsArray()) copy.Add(CopyWithout(item));
    return copy;
  }
  if (node.IsObject()) {
    JSONObject copy;
    for (const auto& [key, value] : node.AsObject()) {
      // The member goes together with its key: {"a": {"token": "x", "b": 1}} becomes {"a": {"b":
      // 1}}.
      if (!IsSecretKey(key)) copy.Set(key, CopyWithout(value));
    }
    return copy;
  }
  // A text may be a document in its turn, as every saved value is.
  return MayHoldOne(node.Value()) ? JSONNode(Hidden) : node;
}

}  // namespace

bool IsSecretKey(std::string_view key) { return std::ranges::find(Keys, key) != Keys.end(); }

// A plain text counts as holding none here, even when it contains a document; MayHoldOne is the
// test for texts.
bool HoldsOne(const JSONNode& json) {
  if (json.IsArray()) return std::ranges::any_of(json.AsArray(), HoldsOne);
  if (!json.IsObject()) return false;
  return std::ranges::any_of(json.AsObject(), [](const JSONObject::Member& member) {
    return IsSecretKey(member.first) || HoldsOne(member.second);
  });
}

// Leans towards yes: "mytoken: 5" matches, since the key may end a longer word, while "token
// expired" and "tokens: 5" do not.
bool MayHoldOne(std::string_view text) {
  return std::ranges::any_of(Keys, [text](std::string_view key) {
    for (size_t at = text.find(key); at != text.npos; at = text.find(key, at + 1)) {
      // The key may be bare, quoted, or quoted inside a quotation.
      const size_t next = text.find_first_not_of("\\\" \t\r\n", at + key.size());
      if (next != text.npos && text[next] == ':') return true;
    }
    return false;
  });
}

std::string PrintWithout(const JSONNode& json) { return CopyWithout(json).ToString(); }

}  // namespace Tovrin::Secrets
