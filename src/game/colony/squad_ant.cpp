#include "game/colony/squad_ant.h"

#include "engine/core/time.h"
#include "game/colony/ant_nest.h"

namespace Pellmoor {

using namespace engine;

namespace {

constexpr Vec3 Exit{14.5f, GroundHeight, -4};
constexpr float ReachOfExit = 0.7f;

}  // namespace

void SquadAnt::Init(AntNest& nest) {
  _nest = &nest;
  PopUp();
}

Routine SquadAnt::GoEatRoutine() {
  _busy = true;
  co_await Gather();
  co_await WalkHome();
  co_await Deliver();
  co_await ClimbOut(Exit);
  co_await Leave();
  _busy = false;
  Owner().Destroy();
}

/// In bites, which a stronger ant takes faster and makes larger.
Routine SquadAnt::Eat(Ref<SceneObject> piece) {
  const float strength = static_cast<float>(_strength);
  for (float left = 0.8f; left > 0 && piece; left -= strength * 0.02f + 0.08f) {
    piece->SetLocalScale(Vec3(left));
    co_await Seconds(0.2f / strength + 0.3f);
  }
  if (piece) piece->SetLocalScale(Vec3(CarriedScale));
}

/// The way left is measured along its facing, so an ant that passes the exit has left too.
Routine SquadAnt::Leave() {
  SceneObject& body = Owner();
  const Vec3 facing = body.Forward();
  while (glm::dot(Exit - body.Position(), facing) > ReachOfExit) {
    body.SetPosition(body.Position() + facing * (Speed() * Time::Delta()));
    co_await NextFrame();
  }
}

}  // namespace Pellmoor
