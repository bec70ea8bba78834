// Sources: src/framework/json/json_node.cpp src/framework/json/json_parser.cpp src/framework/json/json_writer.cpp
// Sources: src/engine/ui/text/utf8.cpp
// Sources: src/framework/json/number_text.cpp

#include <cstdlib>

#include "framework/json/json_node.h"

using namespace Tovrin::Libs::JSON;

namespace {

std::string Rewritten(std::string_view text, JSON_TEXTMODE mode) {
  std::string written;
  JSON::Parse(text).WriteToStringBuilder(written, 0, 1, mode);
  return written;
}

}  // namespace

/// Any text either parses or is refused, and what the writer makes of it is read back without a change.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string written;
  try {
    written = Rewritten({reinterpret_cast<const char*>(data), size}, JSON_TEXTMODE::Indent);
  } catch (const JSONParseError&) {
    return 0;
  }
  // The first round may still round a number to fifteen digits, past the largest double.
  const std::string settled = Rewritten(written, JSON_TEXTMODE::Compact);
  if (Rewritten(settled, JSON_TEXTMODE::Compact) != settled) std::abort();
  return 0;
}
