/*
 * Caches the application's version when its key is still missing, and remembers whether it did.
 */
#include "data/save/user_data_infos.h"

#include "data/cache/data_cache.h"
#include "engine/platform/host.h"

namespace Tovrin::Services::MetaGame::UserDataInfos {

// The key is looked up before it is written; afterwards it would always be found.
UserDataInfos::UserDataInfos() : _isFirstSession(!DataCache::HasDataKey(FIRST_VERSION_PLAYED)) {
  if (!_isFirstSession) return;
  DataCache::CacheValue(FIRST_VERSION_PLAYED, engine::Platform().installation.applicationVersion, DataCache::Forever,
                        TIME_UNIT::Milliseconds);
}

}  // namespace Tovrin::Services::MetaGame::UserDataInfos
