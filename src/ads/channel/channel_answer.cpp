#include "ads/channel/channel_answer.h"

#include "framework/text/letter_case.h"

namespace Zeko {

std::optional<ChannelAnswer> ChannelAnswer::Split(std::string_view message) {
  const std::size_t mark = message.find('#');
  if (mark == std::string_view::npos) return std::nullopt;
  const std::string_view rest = message.substr(mark + 1);
  return ChannelAnswer{message.substr(0, mark), rest.substr(0, rest.find('#'))};
}

std::optional<bool> ChannelAnswer::ResultAsBool() const {
  constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
  const std::size_t first = result.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return std::nullopt;
  const std::string word = Tovrin::ToLower(result.substr(first, result.find_last_not_of(WhiteSpace) + 1 - first));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace Zeko
