#pragma once

#include "framework/effects/shader_effect.h"

// What each effect looks like is up to its shader. The comments here describe those in assets/shaders/.

namespace Tovrin {

/// Eats the picture away into a colour, first where a mask is dark.
class Dissolve final : public ShaderEffect {
public:
  static void Describe(engine::TypeBuilder<Dissolve>& type);

  /// The softness of the edge, as a share of the mask's range.
  float Gradient = 1;
  /// The mask's place follows the camera: it is set to the camera's x and y times PerspectiveFactor.
  engine::Vec2 Offset{0};
  engine::Vec2 Scale{1};
  std::shared_ptr<engine::Texture> DissolveMask;
  engine::Color DissolveColor;
  float PerspectiveFactor = 1;

private:
  void SetProperties(engine::Material& material) override;
};

/// Turns the colours into their opposites, within a circle that grows until it covers the screen.
class Inverter final : public ShaderEffect {
public:
  static void Describe(engine::TypeBuilder<Inverter>& type);

  engine::Vec2 Center{0};

private:
  void SetProperties(engine::Material& material) override;
};

}  // namespace Tovrin

namespace FX {

/// Streaks the picture away from a point, as if the camera rushed towards it. It follows its Progress smoothly.
/// Where its shader cannot run, it logs that and disables itself.
class DirectionalBlur final : public Tovrin::ShaderEffect {
public:
  static constexpr float DefaultDpi = 458;

  static void Describe(engine::TypeBuilder<DirectionalBlur>& type);
  /// The screen's density, or the default when that is not known.
  static float Dpi();

  /// About the seconds of game time that it takes to catch up.
  float smoothTime = 0;
  /// The length of the streaks, in inches.
  float blurStrength = 0;
  engine::Vec2 ScreenSpaceCenter{0};

private:
  void OnCreate() override;
  void SetProperties(engine::Material& material) override;
  void FollowProgress(float seconds);

  float _actualProgress = 0;
  float _progressVelocity = 0;
};

}  // namespace FX

namespace Graphic {

/// Warps the picture by a mask, whose red pushes sideways and whose green pushes upwards, away from middle grey.
class Deform final : public Tovrin::ShaderEffect {
public:
  static void Describe(engine::TypeBuilder<Deform>& type);

  /// The strongest push, as a share of the screen.
  float Force = 0;
  /// How far in from the border the push reaches its strength; 1 is the middle.
  float Gradient = 1;
  engine::Vec2 Offset{0};
  engine::Vec2 Scale{1};
  std::shared_ptr<engine::Texture> Mask;

private:
  void SetProperties(engine::Material& material) override;
};

/// A ring that bends the picture as it runs outwards. It has left the screen when Progress reaches 1.
class ShockWave final : public Tovrin::ShaderEffect {
public:
  static void Describe(engine::TypeBuilder<ShockWave>& type);

  /// Both are shares of the screen's height.
  float WaveWidth = 0.1f;
  float Force = 0.1f;
  engine::Vec2 Origin{0};

private:
  void SetProperties(engine::Material& material) override;
};

}  // namespace Graphic
