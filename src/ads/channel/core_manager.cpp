#include "ads/channel/core_manager.h"

#include "ads/channel/android/core_android.h"

namespace Zeko {

void CoreManager::init() { FallBackTo<CoreAndroid>(); }

}  // namespace Zeko
