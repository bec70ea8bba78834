/*
 * Composes a frame from the live components and either shows it at the Draw stage or captures it
 * for a screenshot. ComposeFrame goes in a fixed order: camera, light, draw list, scene,
 * listeners, and last the list's own batches. The draw list and the frame are reused, so composing
 * again overwrites the frame handed out before.
 */
#include "engine/graphics/graphics.h"

#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sun.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/platform/device.h"

namespace engine {

Graphics::Graphics() {
  Runtime::Current().On(FrameStage::Draw).Add([this] {
    // While the renderer is not showing, nothing is composed and OnCompose is not raised.
    if (Renderer& renderer = *Platform().renderer; renderer.IsShowing()) renderer.Show(ComposeFrame());
  });
}

Picture Graphics::Screenshot() {
  // The BeforeDraw listeners run first, as the picture is taken outside the usual run of stages.
  Runtime::Current().On(FrameStage::BeforeDraw)();
  return Platform().renderer->Capture(Compose());
}

const Frame& Graphics::ComposeFrame() {
  const Size2 screen = Platform().device->ScreenSize();
  _frame = {.width = screen.x, .height = screen.y};

  const Camera* camera = Camera::Main();
  if (camera) LookThrough(*camera);
  // Needs the camera in the frame already, and must come before anything is drawn into the list.
  BeginDrawList();
  if (camera) DrawScene(*camera);
  for (ParticleSystem* particles : ParticleSystem::Live()) particles->Draw(_list);
  _onCompose(_frame);
  // The list's batches land behind those that the listeners have just added to the same vectors.
  _list.Finish(_frame);
  return _frame;
}

void Graphics::LookThrough(const Camera& camera) {
  _frame.background = camera.BackgroundColor();
  _frame.viewProjection = camera.ViewProjection();
  _frame.eye = camera.Owner().Position();
  _frame.up = camera.Owner().Rotation() * Up;
  // Forward +Z and up +Y give -X, so an unturned camera has the world's -X on its right.
  _frame.right = glm::cross(camera.Owner().Forward(), _frame.up);
}

void Graphics::BeginDrawList() {
  // Without a sun, the frame keeps its default lighting and the ground lies at height 0.
  if (Sun::Live().empty()) return _list.Begin(_frame, {_frame.lighting.direction, 0, Sun::DefaultShadowArea});
  const Sun& sun = *Sun::Live().back();
  // Set before Begin, which takes the direction of the shadows from it.
  _frame.lighting = sun.Light();
  _list.Begin(_frame, {_frame.lighting.direction, sun.GroundHeight(), sun.ShadowArea()});
}

void Graphics::DrawScene(const Camera& camera) {
  for (const MeshRenderer* renderer : MeshRenderer::Live()) renderer->Draw(_list);
  for (const TrailRenderer* trail : TrailRenderer::Live()) trail->Draw(_list);

  for (const auto& component : camera.Owner().Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (!effect || !effect->IsLive()) continue;
    Guarded([&] {
      // The frame keeps the bare pointer, so the material must live until the frame has been
      // drawn.
      if (const Material* material = effect->OnRenderImage()) _frame.effects.push_back(material);
    });
  }
}

void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Texture>("Engine.Texture");
  types.Add<Sprite>("Engine.Sprite");
  types.Add<Shader>("Engine.Shader");
  types.Add<Material>("Engine.Material");
  types.Add<Mesh>("Engine.Mesh");
  types.Add<Camera>("Engine.Camera");
  types.Add<ImageEffect>("Engine.ImageEffect");
  types.Add<Sun>("Engine.Sun");
  types.Add<MeshRenderer>("Engine.MeshRenderer");
  types.Add<TrailRenderer>("Engine.TrailRenderer");
  types.Add<ParticleSystem>("Engine.ParticleSystem");
  // Asks for the Graphics state at the start, so that its constructor joins the Draw stage.
  types.AddStartHook([] { State<Graphics>(); });
}

}  // namespace engine
