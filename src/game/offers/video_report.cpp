/*
 * Reports the course of a video offer as custom events, and writes its outcome to the log. A
 * failure is only logged and sends no event.
 */
#include "game/offers/video_report.h"

#include "ads/channel/tj_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Pellmoor::VideoReport {

void Shown(std::string_view placement) { Zeko::TjManager::Instance()->TJCustomEvent("onVideoShow", placement); }

void Tapped(std::string_view placement) { Zeko::TjManager::Instance()->TJCustomEvent("onVideoPlay", placement); }

// UpgradeByAds sends this for failed attempts too, so only onVideoCompleted tells that the video
// was watched.
void Finished(std::string_view placement) { Zeko::TjManager::Instance()->TJCustomEvent("onVideoFinish", placement); }

void Completed(std::string_view placement, const engine::SceneObject& button) {
  Zeko::TjManager::Instance()->TJCustomEvent("onVideoCompleted", placement);
  engine::Log::Info(button.Tag() + "广告打开成功");
}

void Failed(const engine::SceneObject& button) { engine::Log::Info(button.Tag() + "广告打开失败"); }

}  // namespace Pellmoor::VideoReport
