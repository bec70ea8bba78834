/*
 * Releases particles by the clock and draws them as quads or meshes. Play and Stop move the window
 * between `_nextDue` and `_streamEnd`, and CatchUp turns the time passed in it into calls of
 * Release, then drops the dead. It runs before particles are counted, emitted or drawn, as the
 * list is not kept current in between. Draw then has PoseOf work out each particle from its age
 * and seed.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/assets/type_builder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

float Within(Vec2 range, RandomGenerator& random) { return random.Range(range.x, range.y); }

/// A direction at most `spread` degrees off +Y: in the plane of the screen, or in space and at least `hollow` off it.
Vec3 Direction(float hollow, float spread, bool flat, RandomGenerator& random) {
  if (flat) {
    const float tilt = glm::radians(random.Range(-spread, spread));
    return {std::sin(tilt), std::cos(tilt), 0};
  }
  // Evenly spread cosines give directions evenly spread over the sphere; even angles would crowd
  // the pole. With `hollow` 0 and `spread` 180, the rise runs from -1 to 1, which is the whole
  // sphere.
  const float rise = random.Range(std::cos(glm::radians(spread)), std::cos(glm::radians(hollow)));
  const float turn = glm::radians(random.Range(0.0f, 360.0f));
  const float outwards = std::sqrt(std::max(1 - rise * rise, 0.0f));
  return {outwards * std::sin(turn), rise, outwards * std::cos(turn)};
}

/// Reads factors that are spread evenly over a life; 1 when there are none.
float FactorAt(const std::vector<float>& factors, float share) {
  if (factors.empty()) return 1;
  const std::size_t last = factors.size() - 1;
  // For factors 1, 0.5, 0 and a share of 0.75, the place is 1.5, halfway between the last two:
  // 0.25. At a share of 1 both indices stop at the last factor.
  const float place = share * static_cast<float>(last);
  const std::size_t before = std::min(static_cast<std::size_t>(place), last);
  return glm::mix(factors[before], factors[std::min(before + 1, last)], place - static_cast<float>(before));
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Field("sprite", &Self::_sprite)
      .Field("mesh", &Self::_mesh)
      .Field("burst", &Self::_burst)
      .Field("rate", &Self::_rate)
      .Field("duration", &Self::_duration)
      .Field("loop", &Self::_loop)
      .Field("playOnEnable", &Self::_playOnEnable)
      .Field("radius", &Self::_radius)
      .Field("spread", &Self::_spread)
      .Field("hollow", &Self::_hollow)
      .Field("lifetime", &Self::_lifetime)
      .Field("speed", &Self::_speed)
      .Field("size", &Self::_size)
      .Field("spin", &Self::_spin)
      .Field("gravity", &Self::_gravity)
      .Field("drag", &Self::_drag)
      .Field("colors", &Self::_colors)
      .Field("sizeOverLife", &Self::_sizeOverLife)
      .Field("alphaOverLife", &Self::_alphaOverLife)
      .Field("additive", &Self::_additive)
      .Field("realTime", &Self::_realTime)
      .Field("onScreen", &Self::_onScreen)
      .Field("maxParticles", &Self::_maxParticles)
      .Operation("Play", &Self::Play)
      .Operation("Stop", &Self::Stop)
      .Operation("Emit", &Self::Emit);
}

void ParticleSystem::Play() {
  if (!IsLive()) return;
  // Emit also catches up, so the old stream is settled before its times are overwritten below.
  Emit(_burst);
  if (_rate <= 0) return;
  _nextDue = Now();
  // The end itself is excluded: from time 0, a rate of 4 for 1 second releases at 0, 0.25, 0.5 and
  // 0.75.
  _streamEnd = _loop ? std::numeric_limits<double>::infinity() : Now() + _duration;
}

void ParticleSystem::Stop() {
  // Releases what fell due since the last look, which closing the stream first would lose.
  CatchUp();
  _streamEnd = _nextDue;
}

void ParticleSystem::Emit(int count) {
  if (!IsLive()) return;
  // Stream particles that are due were born before these, so they must enter the list first to
  // keep it oldest first.
  CatchUp();
  for (int i = 0; i < std::min<int>(count, _maxParticles); ++i) Release(Now());
}

int ParticleSystem::Count() {
  CatchUp();
  return static_cast<int>(_particles.size());
}

void ParticleSystem::OnEnable() {
  ListedComponent::OnEnable();
  if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  ListedComponent::OnDisable();
  _particles.clear();
  // Closes the stream without catching up, so what was still due is dropped.
  _streamEnd = _nextDue;
}

double ParticleSystem::Now() const { return _realTime ? Time::Real() : Time::Now(); }

void ParticleSystem::Release(double birth) {
  // The serial fills the upper half and the counter the lower, so successive particles of a system
  // start from different seeds. Place and rotation are copied: a particle does not follow its
  // object after birth.
  RandomGenerator random(std::uint64_t{Serial()} << 32 | ++_released);
  _particles.push_back({birth, Within(_lifetime, random), _onScreen ? Owner().WorldScale().x : 1, Owner().Position(),
                        Owner().Rotation(), random.NextBits()});
}

void ParticleSystem::CatchUp() {
  const double now = Now();
  if (_nextDue < _streamEnd && _rate > 0) {
    // What was born and has died since anyone last looked is passed over.
    const double unseen = std::max(std::floor((now - std::max(_lifetime.x, _lifetime.y) - _nextDue) * _rate), 0.0);
    // Skips whole intervals, so the rhythm stays. With a rate of 4, lives of 1 second and 100
    // seconds unseen, 396 are skipped and only those due from 99 to 100 are released.
    _nextDue += unseen / _rate;
    for (; _nextDue <= now && _nextDue < _streamEnd; _nextDue += 1.0 / _rate) Release(_nextDue);
  }
  std::erase_if(_particles, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
  // The dead are gone by now and do not count towards the limit. The front holds the oldest.
  if (_particles.size() > _maxParticles) _particles.erase(_particles.begin(), _particles.end() - _maxParticles);
}

void ParticleSystem::Draw(DrawList& list) {
  if (_particles.empty() && _nextDue >= _streamEnd) return;
  CatchUp();
  const double now = Now();
  for (const Particle& particle : _particles) {
    const Pose pose = PoseOf(particle, static_cast<float>(now - particle.birth));
    if (pose.size <= 0) continue;
    _mesh ? DrawMesh(list, pose) : DrawSprite(list, pose);
  }
}

ParticleSystem::Pose ParticleSystem::PoseOf(const Particle& particle, float age) const {
  // The same seed gives the same draws in every frame. The draws below must therefore not depend
  // on age, or a particle would jump about in flight.
  RandomGenerator random(particle.seed);
  const Vec3 offset = Direction(0, 180, _onScreen, random);
  // The root fills a flat disc evenly: half of the particles start beyond 0.71 of the radius.
  const Vec3 start = offset * (_radius * std::sqrt(random.Range(0.0f, 1.0f)));
  const Vec3 heading = particle.rotation * Direction(_hollow, _spread, _onScreen, random);

  // How far a speed of 1, and a pull of 1, have carried it against the drag.
  const bool dragged = _drag > 0.01f;
  // Closed forms of motion under drag, so no steps add up. At age 1, a drag of 1 gives 0.63
  // coasted and 0.37 fallen, against 1 and 0.5 without. Tiny drags take the plain formulas, as
  // dividing by them would magnify rounding errors.
  const float coasted = dragged ? -std::expm1(-_drag * age) / _drag : age;
  const float fallen = dragged ? (age - coasted) / _drag : age * age / 2;
  const Vec3 flight = heading * (Within(_speed, random) * coasted) - Up * (_gravity * fallen);

  // CatchUp has already dropped any particle with a lifetime of 0, so Draw never brings one to
  // this division.
  const float share = age / particle.lifetime;
  const float startAngle = _spin == Vec2(0) ? 0 : random.Range(0.0f, 360.0f);
  Pose pose{.position = particle.origin + (start + flight) * particle.scale,
            .axis = Direction(0, 180, false, random),
            .angle = glm::radians(startAngle + Within(_spin, random) * age),
            .size = Within(_size, random) * FactorAt(_sizeOverLife, share) * particle.scale,
            .color = _colors.empty() ? Color{} : _colors[random.Next(static_cast<int>(_colors.size()))]};
  pose.color.a *= FactorAt(_alphaOverLife, share);
  return pose;
}

void ParticleSystem::DrawSprite(DrawList& list, const Pose& pose) const {
  const Vec3 right = _onScreen ? Vec3(1, 0, 0) : list.View().right;
  const Vec3 up = _onScreen ? Up : list.View().up;
  const float aspect = _sprite ? _sprite->Area().height / _sprite->Area().width : 1;
  const Vec2 turn = Vec2(std::cos(pose.angle), std::sin(pose.angle)) * (pose.size / 2);
  const Vec3 x = right * turn.x + up * turn.y;
  // `size` is the width: a 64 by 32 sprite of size 2 is drawn 1 high.
  const Vec3 y = (up * turn.x - right * turn.y) * aspect;

  const Rect uv = _sprite ? _sprite->UvArea() : Rect{0, 0, 1, 1};
  Pixel color = Premultiplied(pose.color);
  // Without alpha, premultiplied blending adds the colour and leaves what is behind undimmed.
  // Clearing it before premultiplying would turn the colour black.
  if (_additive) color.a = 0;
  list.AddQuad(
      _onScreen ? DrawList::Space::Screen : DrawList::Space::World, _sprite ? *_sprite->GetTexture() : list.SoftDot(),
      {Vertex{pose.position - x - y, uv.Min(), color}, Vertex{pose.position + x - y, {uv.Max().x, uv.y}, color},
       Vertex{pose.position + x + y, uv.Max(), color}, Vertex{pose.position - x + y, {uv.x, uv.Max().y}, color}});
}

void ParticleSystem::DrawMesh(DrawList& list, const Pose& pose) const {
  // Vertices are scaled first, then turned about the mesh's own origin, then moved.
  const Mat4 turned = glm::rotate(glm::translate(Mat4(1), pose.position), pose.angle, pose.axis);
  list.AddMesh(*_mesh, glm::scale(turned, Vec3(pose.size)), pose.color);
}

}  // namespace engine
