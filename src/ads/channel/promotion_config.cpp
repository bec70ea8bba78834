#include "ads/channel/promotion_config.h"

#include <pugixml.hpp>
#include <stdexcept>

namespace Zeko {
namespace {

pugi::xml_node RequireChild(pugi::xml_node parent, const std::string& name) {
  const pugi::xml_node child = parent.child(name.c_str());
  if (!child) throw std::invalid_argument("the element \"" + name + "\" is missing");
  return child;
}

std::string RequireAttribute(pugi::xml_node item, const std::string& name) {
  const pugi::xml_attribute attribute = item.attribute(name.c_str());
  if (!attribute) throw std::invalid_argument("an item has no \"" + name + "\"");
  return attribute.value();
}

/// All the text within an element, which may be split by CDATA sections and inner elements.
std::string InnerText(pugi::xml_node element) {
  struct Gatherer : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
      text += node.value();
      return true;
    }
    std::string text;
  } gatherer;
  element.traverse(gatherer);
  return std::move(gatherer.text);
}

std::vector<XYXItem> ReadItems(pugi::xml_node list, const std::string& adShowUrl, const std::string& adClickUrl) {
  std::vector<XYXItem> items;
  for (const pugi::xml_node node : list.children()) {
    if (node.type() != pugi::node_element) continue;
    XYXItem& item = items.emplace_back();
    item.icon = RequireAttribute(node, "icon");
    item.image = RequireAttribute(node, "image");
    item.linkUrl = RequireAttribute(node, "linkUrl");
    item.open = RequireAttribute(node, "open");
    item.param = RequireAttribute(node, "param");
    item.adShowUrl = adShowUrl;
    item.adClickUrl = adClickUrl;
  }
  return items;
}

}  // namespace

PushLists ParsePromotionConfig(std::string_view xml) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw std::invalid_argument(parsed.description() + (" at byte " + std::to_string(parsed.offset)));

  const pugi::xml_node root = document.child("root");
  if (!root.child(IconListName.data())) return {};

  const pugi::xml_node reports = RequireChild(root, "extraparam");
  const std::string adShowUrl = InnerText(RequireChild(reports, "adShow"));
  const std::string adClickUrl = InnerText(RequireChild(reports, "adClick"));

  PushLists lists;
  for (const std::string_view listName : {IconListName, VideoListName}) {
    const std::string name(listName);
    lists[name] = ReadItems(RequireChild(root, name), adShowUrl, adClickUrl);
  }
  return lists;
}

}  // namespace Zeko
