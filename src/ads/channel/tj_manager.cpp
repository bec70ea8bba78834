#include "ads/channel/tj_manager.h"

#include "ads/channel/android/tj_android.h"

namespace Zeko {

void TjManager::init() { FallBackTo<TjAndroid>(); }

}  // namespace Zeko
