#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Zeko {

/// One promoted item. Every text comes from outside: check an address before using it.
struct XYXItem {
  /// The address of its picture or video, and its identity in reports.
  std::string icon;
  std::string image;
  /// What `open` acts on: a web address, a mini program's user name, a package name or a download address.
  std::string linkUrl;
  /// "image", "url", "miniProgram", "market" or "download".
  std::string open;
  /// The path within a mini program.
  std::string param;
  /// Where a showing and a click are reported.
  std::string adShowUrl;
  std::string adClickUrl;

  bool operator==(const XYXItem&) const = default;
};

inline constexpr std::string_view IconListName = "adlist";
inline constexpr std::string_view VideoListName = "videolist";

/// Items by the name of their list.
using PushLists = std::map<std::string, std::vector<XYXItem>, std::less<>>;

/// The two lists of the channel's promotion text, in document order; none for a document without "root" or "adlist".
/// Throws std::invalid_argument, saying why, for a text that is not XML or lacks any other element or attribute.
PushLists ParsePromotionConfig(std::string_view xml);

}  // namespace Zeko
