// Sources: src/ads/channel/channel_answer.cpp

#include "ads/channel/channel_answer.h"

#include <cstdint>
#include <cstdlib>
#include <string>

/// An answer is the front of its message, and only a result that spells it out counts as watched.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view message(reinterpret_cast<const char*>(data), size);
  const auto answer = Zeko::ChannelAnswer::Split(message);
  if (!answer) return 0;
  if (!message.starts_with(std::string(answer->subject) + "#" + std::string(answer->result))) std::abort();
  if (answer->ResultAsBool() == true && answer->result.find_first_of("uU") == std::string_view::npos) std::abort();
  return 0;
}
