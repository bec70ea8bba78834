#include "framework/effects/effects.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/host.h"

using engine::Material;
using engine::TypeBuilder;

namespace Tovrin {

void Dissolve::Describe(TypeBuilder<Dissolve>& type) {
  type.Field("Gradient", &Dissolve::Gradient)
      .Field("Offset", &Dissolve::Offset)
      .Field("Scale", &Dissolve::Scale)
      .Field("DissolveMask", &Dissolve::DissolveMask)
      .Field("DissolveColor", &Dissolve::DissolveColor)
      .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

// An effect is on its camera's object.
void Dissolve::SetProperties(Material& material) {
  Offset = engine::Vec2(Owner().Position()) * PerspectiveFactor;
  material.SetFloat("_Gradient", Gradient);
  material.SetFloat("_Progress", Progress);
  material.SetVector("_Offset", {Offset, 0, 0});
  material.SetVector("_Scale", {Scale, 0, 0});
  material.SetTexture("_Mask", DissolveMask);
  material.SetColor("_DissolveColor", DissolveColor);
}

void Inverter::Describe(TypeBuilder<Inverter>& type) { type.Field("Center", &Inverter::Center); }

void Inverter::SetProperties(Material& material) {
  const engine::Vec2 screen = engine::Platform().device->ScreenSize();
  material.SetFloat("_Progress", Progress);
  material.SetFloat("_screenW", screen.x);
  material.SetFloat("_screenH", screen.y);
  material.SetFloat("_centerX", Center.x);
  material.SetFloat("_centerY", Center.y);
}

}  // namespace Tovrin

namespace FX {

void DirectionalBlur::Describe(TypeBuilder<DirectionalBlur>& type) {
  type.Field("smoothTime", &DirectionalBlur::smoothTime)
      .Field("blurStrength", &DirectionalBlur::blurStrength)
      .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

float DirectionalBlur::Dpi() {
  const float dpi = engine::Platform().device->ScreenDpi();
  return dpi > 0 ? dpi : DefaultDpi;
}

void DirectionalBlur::OnCreate() {
  if (!shader || !shader->IsSupported()) {
    SetEnabled(false);
    return engine::Log::Error("Shader not supported");
  }
  ShaderEffect::OnCreate();
  _material->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::SetProperties(Material& material) {
  FollowProgress(engine::Time::Delta());
  material.SetVector("_Center", {ScreenSpaceCenter, 0, 0});
  material.SetFloat("_Progress", _actualProgress * blurStrength * Dpi());
}

// A critically damped spring, solved exactly, so that it is stable at any frame rate.
void DirectionalBlur::FollowProgress(float seconds) {
  constexpr float ShortestSmoothTime = 1e-4f;
  const float rate = 2 / std::max(smoothTime, ShortestSmoothTime);
  const float gap = _actualProgress - Progress;
  const float drift = (_progressVelocity + rate * gap) * seconds;
  const float decay = std::exp(-rate * seconds);
  _actualProgress = Progress + (gap + drift) * decay;
  _progressVelocity = (_progressVelocity - rate * drift) * decay;
}

}  // namespace FX

namespace Graphic {

void Deform::Describe(TypeBuilder<Deform>& type) {
  type.Field("Force", &Deform::Force)
      .Field("Gradient", &Deform::Gradient)
      .Field("Offset", &Deform::Offset)
      .Field("Scale", &Deform::Scale)
      .Field("Mask", &Deform::Mask);
}

void Deform::SetProperties(Material& material) {
  material.SetFloat("_Gradient", Gradient);
  material.SetFloat("_Force", Force);
  material.SetFloat("_Progress", Progress);
  material.SetVector("_Offset", {Offset, 0, 0});
  material.SetVector("_Scale", {Scale, 0, 0});
  material.SetTexture("_DeformTexture", Mask);
}

void ShockWave::Describe(TypeBuilder<ShockWave>& type) {
  type.Field("WaveWidth", &ShockWave::WaveWidth).Field("Force", &ShockWave::Force).Field("Origin", &ShockWave::Origin);
}

void ShockWave::SetProperties(Material& material) {
  material.SetFloat("_Progress", Progress);
  material.SetFloat("_Width", WaveWidth);
  material.SetFloat("_Force", Force);
  material.SetVector("_Origin", {Origin, 0, 0});
}

}  // namespace Graphic
