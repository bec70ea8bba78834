/*
 * Makes ToolAndroid the fallback behind the manager's phone calls.
 */
#include "ads/channel/tool_manager.h"

#include "ads/channel/android/tool_android.h"

namespace Zeko {

void ToolManager::init() { FallBackTo<ToolAndroid>(); }

}  // namespace Zeko
