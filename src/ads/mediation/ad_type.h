/*
 * Lists the kinds of advertisement with their names, which must keep the order of the enumerators.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tovrin::Services::Monetization::AdType {

enum class AD_TYPE { REWARDED, INTERSTITIAL, BANNER, CROSS_PROMO };
constexpr std::array<std::string_view, 4> EnumNames(AD_TYPE) {
  return {"REWARDED", "INTERSTITIAL", "BANNER", "CROSS_PROMO"};
}

}  // namespace Tovrin::Services::Monetization::AdType
