#pragma once

#include <optional>
#include <string_view>

namespace Zeko {

/// A message from the SDK of the form "subject#result", as views into that message.
struct ChannelAnswer {
  /// Nothing for a message without a "#". What follows a second one is left out.
  static std::optional<ChannelAnswer> Split(std::string_view message);

  /// The result when it is "true" or "false", in any letter case and with any white space around it.
  std::optional<bool> ResultAsBool() const;

  std::string_view subject;
  std::string_view result;
};

}  // namespace Zeko
