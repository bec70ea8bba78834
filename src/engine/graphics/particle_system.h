#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/listed_component.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace engine {

class DrawList;

/// Throws sprites or small meshes from its object: coins, sparks, clouds. Its fields are described in docs/content.md.
///
/// Nothing is simulated. A particle is a birth time, a place and a seed of its own, from which its flight is worked out
/// in the frames that are drawn. A system that is not live shows nothing, and ignores Play and Emit.
class ParticleSystem final : public ListedComponent<ParticleSystem> {
public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Releases the burst and starts the steady stream anew. Particles that are in the air fly on.
  void Play();
  /// Ends the steady stream.
  void Stop();
  /// Releases so many particles now. Beyond the greatest number, the oldest make room.
  void Emit(int count);

  /// How many particles are in the air.
  int Count();

  void Draw(DrawList& list);

private:
  struct Particle {
    double birth;
    float lifetime;
    float scale;
    Vec3 origin;
    Quat rotation;
    std::uint64_t seed;
  };

  /// A particle at one moment.
  struct Pose {
    Vec3 position;
    Vec3 axis;
    float angle;
    float size;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;

  double Now() const;
  void Release(double birth);
  /// Releases what the stream owes, and forgets the particles whose time is up.
  void CatchUp();
  Pose PoseOf(const Particle& particle, float age) const;
  void DrawSprite(DrawList& list, const Pose& pose) const;
  void DrawMesh(DrawList& list, const Pose& pose) const;

  std::shared_ptr<Sprite> _sprite;
  std::shared_ptr<Mesh> _mesh;
  int _burst = 10;
  float _rate = 0;
  float _duration = 1;
  bool _loop = false;
  bool _playOnEnable = false;
  float _radius = 0;
  float _spread = 30;
  float _hollow = 0;
  Vec2 _lifetime{1};
  Vec2 _speed{3};
  Vec2 _size{0.3f};
  Vec2 _spin{0};
  float _gravity = 0;
  float _drag = 0;
  std::vector<Color> _colors;
  std::vector<float> _sizeOverLife;
  std::vector<float> _alphaOverLife;
  bool _additive = false;
  bool _realTime = false;
  bool _onScreen = false;
  std::uint16_t _maxParticles = 200;

  /// Oldest first.
  std::vector<Particle> _particles;
  std::uint32_t _released = 0;
  /// The stream runs while its next particle is due before its end.
  double _nextDue = 0;
  double _streamEnd = 0;
};

}  // namespace engine
