/*
 * Adds the advertising types to the engine's registry under fixed dotted names. RegisterAdsTypes
 * does it in two groups: the channel's managers, each with its Android counterpart, and then the
 * mediation types.
 */
#include "ads/module.h"

#include "ads/channel/android/ad_android.h"
#include "ads/channel/android/core_android.h"
#include "ads/channel/android/pay_android.h"
#include "ads/channel/android/social_android.h"
#include "ads/channel/android/tj_android.h"
#include "ads/channel/android/tool_android.h"
#include "ads/channel/android/xyx_android.h"
#include "ads/mediation/ads_provider.h"
#include "ads/mediation/banner_background_behaviour.h"
#include "ads/monetization/rewarded_button_lock.h"
#include "engine/assets/type_registry.h"

namespace modules {
namespace {

template <class Manager, class Android>
void AddService(engine::TypeRegistry& types, const std::string& tag) {
  // The tag "Pay" gives the names "Zeko.PayManager" and "Zeko.PayAndroid".
  types.Add<Manager>("Zeko." + tag + "Manager");
  types.Add<Android>("Zeko." + tag + "Android");
}

void RegisterChannel(engine::TypeRegistry& types) {
  using namespace Zeko;
  AddService<ADManager, ADAndroid>(types, "AD");
  AddService<TjManager, TjAndroid>(types, "Tj");
  AddService<CoreManager, CoreAndroid>(types, "Core");
  AddService<PayManager, PayAndroid>(types, "Pay");
  AddService<XyxManager, XyxAndroid>(types, "Xyx");
  AddService<SocialManager, SocialAndroid>(types, "Social");
  AddService<ToolManager, ToolAndroid>(types, "Tool");
}

void RegisterMediation(engine::TypeRegistry& types) {
  using namespace Tovrin::Services::Monetization::Ads;
  const std::string space = "Tovrin.Services.Monetization.Ads.";
  types.Add<AdsConfigProvider>(space + "AdsConfigProvider");
  types.Add<AdsConfigTemplate>(space + "AdsConfigTemplate");
  // The second template argument names the base, which is itself added just above.
  types.Add<ApplovinMAXConfig, AdsConfigTemplate>(space + "ApplovinMAXConfig");
  // This adds the interface but no adapter derived from it. AdsManager searches the registry for
  // derived types and throws when it finds none, so starting the mediation layer needs an adapter
  // registered elsewhere.
  types.Add<IAdsProvider>(space + "IAdsProvider");
  types.Add<BannerBackgroundBehaviour>(space + "BannerBackgroundBehaviour");
  types.Add<Tovrin::Tools::UI::RewardedButtonLock>("Tovrin.Tools.UI.RewardedButtonLock");
}

}  // namespace

void RegisterAdsTypes(engine::TypeRegistry& types) {
  RegisterChannel(types);
  RegisterMediation(types);
}

}  // namespace modules
