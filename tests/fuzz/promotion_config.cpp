// Sources: src/ads/channel/promotion_config.cpp
// Packages: pugixml

#include "ads/channel/promotion_config.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

/// Any text is refused, or gives both lists or none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const Zeko::PushLists lists = Zeko::ParsePromotionConfig({reinterpret_cast<const char*>(data), size});
    if (!lists.empty() && !(lists.contains(Zeko::IconListName) && lists.contains(Zeko::VideoListName))) std::abort();
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
