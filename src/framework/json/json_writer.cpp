/*
 * Appends a node's JSON text to one growing string. WriteToStringBuilder chooses by kind; for
 * containers, WriteContainer and WriteChild call it again one level deeper, passing the
 * indentation and mode along in a Layout. A record is written through its ToJSON().
 */
#include <algorithm>

#include "framework/json/json_based_class.h"
#include "framework/json/node_body.h"
#include "framework/json/number_text.h"

namespace Tovrin::Libs::JSON {
namespace {

/// The letter that follows the backslash, or 0 for a character that is written as it is.
char EscapeLetter(char c) {
  switch (c) {
    case '"':
    case '\\': return c;
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\f': return 'f';
    case '\r': return 'r';
    default: return 0;
  }
}

void WriteEscaped(std::string& builder, std::string_view text) {
  // Going byte by byte keeps UTF-8 whole, since no byte of a multi-byte character equals one of
  // the escaped characters.
  for (const char c : text) {
    const char letter = EscapeLetter(c);
    if (letter) builder += '\\';
    builder += letter ? letter : c;
  }
}

void WriteQuoted(std::string& builder, std::string_view text) {
  builder += '"';
  WriteEscaped(builder, text);
  builder += '"';
}

/// How one container is laid out.
struct Layout {
  int indent;
  int step;
  JSON_TEXTMODE mode;

  void BreakLine(std::string& builder, int blanks) const {
    // A negative count would turn into a huge unsigned length in append, so it is held to 0.
    if (mode == JSON_TEXTMODE::Indent) builder.append(1, '\n').append(std::max(blanks, 0), ' ');
  }
};

void WriteChild(std::string& builder, const JSONNode& item, const Layout& layout) {
  // With a step of 2, the members of the root stand 2 blanks deep and those of a nested object 4;
  // the nested closing bracket goes back to 2.
  item.WriteToStringBuilder(builder, layout.indent + layout.step, layout.step, layout.mode);
}

void WriteChild(std::string& builder, const JSONObject::Member& member, const Layout& layout) {
  WriteQuoted(builder, member.first);
  builder += layout.mode == JSON_TEXTMODE::Indent ? " : " : ":";
  WriteChild(builder, member.second, layout);
}

void WriteContainer(std::string& builder, std::string_view brackets, const auto& children, const Layout& layout) {
  builder += brackets.front();
  bool isFirst = true;
  for (const auto& child : children) {
    // The comma goes before each child but the first, so none trails the last.
    if (!std::exchange(isFirst, false)) builder += ',';
    layout.BreakLine(builder, layout.indent + layout.step);
    WriteChild(builder, child, layout);
  }
  // An empty container also breaks the line here in Indent mode, so its brackets stand on two
  // lines.
  layout.BreakLine(builder, layout.indent);
  builder += brackets.back();
}

}  // namespace

std::string JSONNode::Escape(std::string_view text) {
  std::string escaped;
  // The extra tenth leaves room for some escapes; more of them only make the string grow.
  escaped.reserve(text.size() + text.size() / 10);
  WriteEscaped(escaped, text);
  return escaped;
}

std::string JSONNode::ToString() const {
  std::string text;
  WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
  return text;
}

void JSONNode::WriteToStringBuilder(std::string& builder, int indent, int indentStep, JSON_TEXTMODE mode) const {
  const auto layout = [&](bool isInline) {
    // Inline can only turn Indent into Compact. The children receive this mode in turn, so
    // everything below an inline container stays compact.
    return Layout{indent, indentStep, isInline ? JSON_TEXTMODE::Compact : mode};
  };
  if (const auto* text = If<std::string>()) {
    WriteQuoted(builder, *text);
  } else if (const auto* number = If<double>()) {
    WriteNumber(builder, *number);
  } else if (const auto* value = If<bool>()) {
    builder += *value ? "true" : "false";
  } else if (const auto* array = If<ArrayBody>()) {
    WriteContainer(builder, "[]", array->items, layout(array->isInline));
  } else if (const auto* object = If<ObjectBody>()) {
    WriteContainer(builder, "{}", object->members, layout(object->isInline));
  } else if (const auto* record = If<RecordBody>()) {
    (*record)->ToJSON().WriteToStringBuilder(builder, indent, indentStep, mode);
  } else {
    // None, JSONNull and placeholders end here; writing a placeholder does not attach it.
    builder += "null";
  }
}

}  // namespace Tovrin::Libs::JSON
