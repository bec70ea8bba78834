/*
 * Turns a part's placement keys into a flat list of matrices, one for each copy. ReadCopies starts
 * with the part's own placement and runs the copiers in table order, and Combined multiplies each
 * matrix a copier gives with each copy made so far. Later matrices go on the left, so a later
 * copier moves the whole result of the earlier ones. The scatter's random numbers are seeded from
 * its data or its place in the data, which makes the result repeatable.
 */
#include "engine/graphics/modelling/copies.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/name_hash.h"
#include "engine/core/random.h"

namespace engine {
namespace {

using Placements = std::vector<Mat4>;

constexpr int MostCopies = 10'000;

Mat4 Placement(Vec3 position, Vec3 degrees, Vec3 scale) {
  // A point is scaled first, then rotated, then moved, so the position is neither scaled nor
  // turned by its own placement.
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale);
}

Mat4 ReadPlacement(FieldReader& fields) {
  Vec3 position(0), rotation(0), scale(1);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
  return Placement(position, rotation, scale);
}

std::size_t ReadCount(FieldReader& fields) {
  fields.Take("count");
  return static_cast<std::size_t>(ReadWholeNumber(fields.Map()["count"], 1, MostCopies));
}

Placements Repeat(const Data& data) {
  FieldReader fields(data);
  const std::size_t count = ReadCount(fields);
  const Mat4 step = ReadPlacement(fields);
  fields.Finish();

  // The identity counts as the first copy. Each step is applied on top of the one before, so turns
  // and scales build up: a step of 2 along X with scale 0.5 puts three copies at x = 0, 2 and 3.
  Placements placements{Mat4(1)};
  while (placements.size() < count) placements.push_back(step * placements.back());
  return placements;
}

Placements At(const Data& data) {
  Placements placements;
  for (const Data& item : data.Items()) {
    const auto n = item.As<std::vector<float>>();
    if (n.size() < 3 || n.size() > 5) item.Fail("expected [x, y, z], and then perhaps a turn and a scale");
    placements.push_back(Placement({n[0], n[1], n[2]}, {0, n.size() > 3 ? n[3] : 0, 0}, Vec3(n.size() > 4 ? n[4] : 1)));
  }
  return placements;
}

struct Scattering {
  void Read(FieldReader& fields) {
    count = ReadCount(fields);
    fields("area", area);
    fields("radius", radius);
    fields("avoid", avoid);
    fields("spacing", spacing);
    fields("scale", scale);
    fields("turn", turn);
    fields("seed", seed);
    // The two are equal both when neither is given and when both are. Scatter relies on this when
    // it reads the radius in the absence of an area.
    if (area.has_value() == radius.has_value()) fields.Map().Fail("needs either an area or a radius");
  }

  bool HasRoomAt(Vec2 spot, const std::vector<Vec2>& taken) const {
    // Spots lie on the ground as (x, z). An avoided circle is (x, z, radius), so its third number
    // is a distance and not a coordinate.
    return (!radius || glm::length(spot) <= *radius) &&
           std::ranges::none_of(avoid, [&](Vec3 circle) { return glm::distance(spot, Vec2(circle)) < circle.z; }) &&
           std::ranges::none_of(taken, [&](Vec2 other) { return glm::distance(spot, other) < spacing; });
  }

  std::size_t count = 0;
  std::optional<Vec4> area;
  std::optional<float> radius;
  std::vector<Vec3> avoid;
  float spacing = 0;
  Vec2 scale{1};
  float turn = 360;
  std::optional<std::uint32_t> seed;
};

/// Places fewer than asked for when there is no more room.
Placements Scatter(const Data& data) {
  constexpr std::size_t TriesForEach = 50;
  const auto scattering = data.As<Scattering>();
  // A radius of 3 becomes the square from -3 to 3, and HasRoomAt then rejects the corners outside
  // the circle.
  const Vec4 area = scattering.area ? *scattering.area : Vec4(-1, -1, 1, 1) * *scattering.radius;
  RandomGenerator random(scattering.seed ? *scattering.seed : NameHash(data.Place()));

  std::vector<Vec2> taken;
  Placements placements;
  // The limit on tries ends the loop when the area is full: a count of 10 gives up after 500
  // tries.
  for (std::size_t tries = 0; taken.size() < scattering.count && tries < scattering.count * TriesForEach; ++tries) {
    const Vec2 spot{random.Range(area.x, area.z), random.Range(area.y, area.w)};
    if (!scattering.HasRoomAt(spot, taken)) continue;
    const float turn = random.Range(-0.5f, 0.5f) * scattering.turn;
    const float scale = random.Range(scattering.scale.x, scattering.scale.y);
    taken.push_back(spot);
    placements.push_back(Placement({spot.x, 0, spot.y}, {0, turn, 0}, Vec3(scale)));
  }
  return placements;
}

Placements Combined(const Placements& outer, const Placements& inner) {
  Placements placements;
  for (const Mat4& second : outer) {
    // The inner matrix acts on a point first, so the outer one moves the finished inner
    // arrangement.
    for (const Mat4& first : inner) placements.push_back(second * first);
  }
  return placements;
}

Placements Mirror(const Data& data) {
  Placements placements{Mat4(1)};
  for (const char axis : data.Text()) {
    if (axis < 'x' || axis > 'z' || data.Text().size() > 3) data.Fail("expected some of the letters x, y and z");
    Mat4 image(1);
    image[axis - 'x'][axis - 'x'] = -1;
    // Each letter doubles the list: "xz" gives the original, its image in x, its image in z and
    // the image in both. The images have a negative determinant, which the Assembler looks for to
    // keep triangles facing outwards.
    placements = Combined({Mat4(1), image}, placements);
  }
  return placements;
}

}  // namespace

std::vector<Mat4> ReadCopies(FieldReader& part) {
  constexpr std::pair<std::string_view, Placements (*)(const Data&)> Copiers[] = {
      {"repeat", Repeat}, {"at", At}, {"scatter", Scatter}, {"mirror", Mirror}};

  Placements copies{ReadPlacement(part)};
  for (const auto& [key, copier] : Copiers) {
    const std::optional<Data> data = part.Take(key);
    if (!data) continue;
    const Placements more = copier(*data);
    // Checked before multiplying, so that a product of large lists is never built. An empty list
    // passes and leaves the part without copies.
    if (more.size() * copies.size() > MostCopies) data->Fail("too many copies");
    copies = Combined(more, copies);
  }
  return copies;
}

}  // namespace engine
