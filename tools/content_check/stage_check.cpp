/*
 * Runs the game for three seconds, notes where its first food then is, and afterwards loads each
 * given scene beside it, moves that scene's food to the same place and tests its pieces. The
 * constructor provides both the place and the camera that Check relies on.
 */
#include "stage_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "game/stages/food/food_pile.h"
#include "game/stages/food_stage.h"

using namespace engine;
using namespace Pellmoor;

namespace {

/// In shares of the screen: what the top bar and the upgrade buttons leave free.
constexpr Rect ClearView{0, 0.2f, 1, 0.67f};
constexpr int FramesUntilFoodRests = 180;

// Dividing by the screen size turns pixels into the shares that ClearView is given in. An object
// without a screen point counts as out of view, and so does one with any descendant out of view.
bool IsInView(const SceneObject* object) {
  const std::optional<Vec2> point = Camera::Main()->WorldToScreenPoint(object->Position());
  return point && ClearView.Contains(*point / Vec2(Platform().device->ScreenSize())) &&
         std::ranges::all_of(object->Children(), IsInView);
}

const char* FaultOf(const SceneObject& food) {
  const auto isEdible = [](const SceneObject* piece) { return piece->Tag() != "NotEdible"; };
  if (std::ranges::none_of(food.Children(), isEdible)) return "its food has no piece to eat";
  if (!std::ranges::all_of(food.Children(), IsInView)) return "a part of its food is out of view";
  if (const auto* pile = food.Get<FoodPile>(); pile && !pile->StandsFirm()) return "a part of its food floats";
  return nullptr;
}

}  // namespace

StageCheck::StageCheck() {
  Runtime::Current().Launch();
  for (int frame = 0; frame < FramesUntilFoodRests; ++frame) Runtime::Current().Step(1.0 / 60);
  const FoodStage* first = Scenes::Find<FoodStage>();
  if (!first || !Camera::Main()) throw ContentError("The game starts without a food or without a camera");
  _foodPlace = first->Owner().Position();
}

void StageCheck::Check(const std::string& scene) const {
  const char* fault = "it has no food";
  // Additive loading leaves the scenes already there in place, so the running game's camera
  // remains for IsInView.
  for (SceneObject* root : Scenes::Load(scene, LoadMode::Additive).Roots()) {
    if (!root->Get<FoodStage>()) continue;
    root->SetPosition(_foodPlace);
    fault = FaultOf(*root);
  }
  if (fault) throw ContentError(fmt::format("scenes/{}.json: {}", scene, fault));
}
