#include "ads/channel/channel_answer.h"

#include "framework/text/read_bool.h"

namespace Zeko {

std::optional<ChannelAnswer> ChannelAnswer::Split(std::string_view message) {
  const std::size_t mark = message.find('#');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view rest = message.substr(mark + 1);
  return ChannelAnswer{message.substr(0, mark), rest.substr(0, rest.find('#'))};
}

std::optional<bool> ChannelAnswer::ResultAsBool() const { return Tovrin::ReadBool(result); }

}  // namespace Zeko
