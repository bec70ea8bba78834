/*
 * Builds a node tree from text in one loop. Plain characters gather in _token; a colon turns the
 * token into _key, and a comma or closing bracket stores it in _current under that key. Opening a
 * bracket stores the new container in its parent at once and makes it _current, while _open
 * remembers the containers around it so that Close can return to the parent.
 */
#include <charconv>
#include <tuple>
#include <utility>

#include "engine/ui/text/utf8.h"
#include "framework/json/json_node.h"
#include "framework/json/number_text.h"
#include "framework/text/read_bool.h"

namespace Tovrin::Libs::JSON {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// The order decides the kind: boolean, null, number, and whatever is left stays a text, so
// {a:hello} holds "hello". The null is dropped later by Add.
JSONNode UnquotedValue(const std::string& token) {
  if (const auto value = ReadBool(token)) return *value;
  if (EqualsIgnoringCase(token, "null")) return nullptr;
  if (const auto number = ReadNumber(token)) return *number;
  return token;
}

/// One pass over a text, without recursion. Characters gather in a token until a comma or a closing bracket makes it
/// a value, or a colon makes it a key.
class Parser {
public:
  explicit Parser(std::string_view text) : _rest(text) {}

  JSONNode Run() {
    while (!_rest.empty()) {
      switch (const char c = Take()) {
        case '{': Open(JSONObject()); break;
        case '[': Open(JSONArray()); break;
        case '}':
        case ']': Close(); break;
        case ':': EndKey(); break;
        case ',':
          // A token before a comma with no container open means the text has no root, as in `1,2`.
          if (HasToken() && _current.IsNullLike()) return nullptr;
          ParseElement();
          break;
        case '"': ReadQuoted(); break;
        case '\\':
          if (!_rest.empty()) Take();
          break;
        case ' ':
        case '\t':
        case '\r':
        case '\n': break;
        default: _token += c;
      }
    }
    return _current;
  }

private:
  char Take() {
    const char c = _rest.front();
    _rest.remove_prefix(1);
    return c;
  }

  // The flag tells an empty quoted text from no token: [""] holds one empty text, [,] holds
  // nothing.
  bool HasToken() const { return _wasQuoted || !_token.empty(); }

  void Open(JSONNode container) {
    // Counted in the tree, not in the open brackets: after the root closes, "[][]" opens the next one inside it.
    const size_t depth = _current.IsNullLike() ? 1 : _currentDepth + 1;
    if (depth > JSONNode::MaxDepth) throw JSONParseError("JSON Parse: Nesting is too deep");
    // For the root, _current is still none and this does nothing. Otherwise parent and _current
    // share the container, so later elements appear in the tree.
    _current.Add(_key, container);
    _open.push_back({container, depth});
    _current = std::move(container);
    _currentDepth = depth;
    _key.clear();
    _token.clear();
  }

  void Close() {
    if (_open.empty()) throw JSONParseError("JSON Parse: Too many closing brackets");
    _open.pop_back();
    // The last element has no comma after it, so it is stored here, while _current is still the
    // container being closed.
    ParseElement();
    // When the root closes, _current stays on it for Run to return.
    if (!_open.empty()) std::tie(_current, _currentDepth) = _open.back();
  }

  void EndKey() {
    _key = std::exchange(_token, {});
    // Otherwise the quotes of the key would count for its value, and {"a":1} would hold the text
    // "1".
    _wasQuoted = false;
  }

  void ParseElement() {
    if (HasToken()) _current.Add(_key, _wasQuoted ? JSONNode(_token) : UnquotedValue(_token));
    _key.clear();
    _token.clear();
    _wasQuoted = false;
  }

  char TakeQuoted() {
    if (_rest.empty()) throw JSONParseError("JSON Parse: Quotation marks seems to be messed up.");
    return Take();
  }

  void ReadQuoted() {
    _wasQuoted = true;
    for (char c = TakeQuoted(); c != '"'; c = TakeQuoted()) {
      if (c == '\\') {
        ReadEscape();
      } else if (c != '\r' && c != '\n') {
        _token += c;
      }
    }
  }

  void ReadEscape() {
    switch (const char c = TakeQuoted()) {
      case 't': _token += '\t'; break;
      case 'r': _token += '\r'; break;
      case 'n': _token += '\n'; break;
      case 'b': _token += '\b'; break;
      case 'f': _token += '\f'; break;
      case 'u': _token += engine::Utf8Of(ReadCharacter()); break;
      // Quotation marks, backslashes and slashes stand for themselves after a backslash.
      default: _token += c;
    }
  }

  /// The character of a \u escape, or of two that form a surrogate pair. Half a pair has no UTF-8 form.
  char32_t ReadCharacter() {
    const char32_t unit = UnitAt(0);
    _rest.remove_prefix(4);
    // Offset 2 looks past the backslash and the u of the second escape, which is consumed only if
    // it completes the pair.
    if (IsHighSurrogate(unit) && _rest.starts_with("\\u") && IsLowSurrogate(UnitAt(2))) {
      const char32_t low = UnitAt(2);
      _rest.remove_prefix(6);
      // For D83D and DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
      return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? ReplacementCharacter : unit;
  }

  char32_t UnitAt(size_t offset) const {
    const std::string_view digits = _rest.substr(offset, 4);
    uint16_t unit = 0;
    // Near the end of the text `digits` is shorter than four, so the count of characters read also
    // catches a cut-off escape.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
      throw JSONParseError("JSON Parse: A \\u escape needs four hexadecimal digits");
    }
    return unit;
  }

  std::string_view _rest;
  std::vector<std::pair<JSONNode, size_t>> _open;
  JSONNode _current;
  size_t _currentDepth = 0;
  std::string _key;
  std::string _token;
  bool _wasQuoted = false;
};

}  // namespace

JSONNode JSONNode::Parse(std::string_view text) {
  // A document wrapped as a whole in quotation marks is unwrapped first. The size test keeps a
  // single mark from counting as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return Parser(text).Run();
}

}  // namespace Tovrin::Libs::JSON
