/*
 * Turns a model's data into one list of triangles in two passes. ReadParts and ReadPart call each
 * other to read the nested data into a tree of parts, copying the style down from group to part.
 * The Assembler then walks the tree, multiplies the placements on the way down and appends the
 * transformed triangles to one shared Geometry. Its random generator is shared by the whole walk,
 * so the order of parts and copies affects which colours and bumps they get.
 */
#include "engine/graphics/modelling/model.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>

#include "engine/core/random.h"
#include "engine/graphics/modelling/copies.h"
#include "engine/graphics/modelling/shape_reader.h"

namespace engine {
namespace {

using Palette = std::map<std::string, Color, std::less<>>;

constexpr std::size_t MostTriangles = 1'000'000;

Color ReadPaint(const Data& data, const Palette& palette) {
  // Text without a leading # is a palette name; anything else is read as a colour in its own
  // right.
  if (!data.IsText() || data.Text().starts_with('#')) return data.As<Color>();
  const auto named = palette.find(data.Text());
  if (named == palette.end()) data.Fail("the model has no colour called \"" + data.Text() + "\"");
  return named->second;
}

std::vector<Color> ReadPaints(const Data& data, const Palette& palette) {
  // A colour can itself be a list of numbers, so the first item decides: [1, 0, 0] is one paint,
  // while ["red", "blue"] is two to pick from.
  if (!data.IsList() || data.Items().empty() || data.Items().front().IsNumber()) return {ReadPaint(data, palette)};
  std::vector<Color> paints;
  for (const Data& item : data.Items()) paints.push_back(ReadPaint(item, palette));
  return paints;
}

/// What a group hands down to its parts.
struct Style {
  // The style already holds the group's values when this runs, so a key that is absent keeps what
  // was inherited.
  void Override(FieldReader& fields) {
    if (const auto value = fields.Take("detail")) detail = static_cast<int>(ReadWholeNumber(*value, 1, 256));
    if (const auto value = fields.Take("slot")) slot = static_cast<int>(ReadWholeNumber(*value, 0, Mesh::MaxSlots - 1));
    fields("flat", flat);
    fields("rough", rough);
    fields("glow", glow);
    fields("shadow", castsShadow);
  }

  // When empty, the shape's own number of sides applies.
  std::optional<int> detail;
  // When empty, each triangle keeps the slot it came with, which matters for parts that are other
  // models.
  std::optional<int> slot;
  bool flat = false;
  float rough = 0;
  // A lower limit: Append takes the larger of this and the vertex's own glow, so a style cannot
  // dim a model that glows.
  float glow = 0;
  bool castsShadow = true;
};

/// A shape, a group or another model, with the places of its copies in the group around it.
struct Part {
  Style style;
  /// None: the colour of the group's copy.
  std::vector<Color> colors;
  std::optional<Color> fadeTo;
  std::vector<Mat4> copies;

  // ReadPart fills in at most one of the surface, the parts and the model, according to the key it
  // finds first.
  shapes::Surface surface;
  std::vector<Part> parts;
  std::shared_ptr<Mesh> model;
};

std::vector<Part> ReadParts(const Data& list, const Style& style, const Palette& palette);

Part ReadPart(const Data& data, const Style& inherited, const Palette& palette) {
  FieldReader fields(data);
  Part part{.style = inherited, .copies = ReadCopies(fields)};
  part.style.Override(fields);
  if (const auto color = fields.Take("color")) part.colors = ReadPaints(*color, palette);

  if (const auto shape = fields.Take("shape")) {
    part.surface = ReadShape(*shape, fields, part.style.detail);
    // Faceting gives each triangle its plane's normal, which roughening would make wrong by moving
    // the points. A part that is both flat and rough is therefore faceted later, in AddShape.
    if (part.style.flat && part.style.rough == 0) part.surface = shapes::Faceted(part.surface);
    if (const auto color = fields.Take("color2")) part.fadeTo = ReadPaint(*color, palette);
  } else if (const auto parts = fields.Take("parts")) {
    part.parts = ReadParts(*parts, part.style, palette);
  } else {
    fields("model", part.model);
    if (!part.model) data.Fail("a part needs a \"shape\", \"parts\" or a \"model\"");
  }
  fields.Finish();
  return part;
}

std::vector<Part> ReadParts(const Data& list, const Style& style, const Palette& palette) {
  std::vector<Part> parts;
  for (const Data& item : list.Items()) parts.push_back(ReadPart(item, style, palette));
  return parts;
}

/// Points in one place move alike, so that the surface stays closed.
shapes::Surface Roughened(shapes::Surface surface, float amount, std::uint64_t seed) {
  for (shapes::Point& point : surface.points) {
    // The hash runs through the three rounded coordinates and ignores the normal. The points of a
    // sharp edge, which share a place but not a normal, thus get the same offset and no gap opens.
    std::uint64_t hash = seed;
    for (int axis = 0; axis < 3; ++axis) {
      // The 0.123 moves common values away from the rounding limit. A coordinate of 0.0125 gives
      // 12.5, where a tiny float error could round either way; 12.623 rounds to 13 in both cases.
      hash = RandomGenerator(hash + std::lround(point.position[axis] * 1000 + 0.123f)).NextBits();
    }
    RandomGenerator random(hash);
    point.position += amount * Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
  }
  return surface;
}

/// Gathers every copy of every part.
class Assembler {
public:
  explicit Assembler(const Data& model) : _model(model) {}

  void Add(const Part& part, const Mat4& group, Color groupColor) {
    for (const Mat4& copy : part.copies) {
      const Mat4 placement = group * copy;
      // Picked once for each copy and handed down, so the uncoloured parts inside one copy of a
      // group match each other while another copy may differ.
      const Color color = part.colors.empty() ? groupColor : Pick(part.colors);
      if (part.model) AddModel(part, placement, color);
      if (!part.surface.indices.empty()) AddShape(part, placement, color);
      for (const Part& inner : part.parts) Add(inner, placement, color);
    }
  }

  // Moves the geometry out, so it has to be the last call.
  Geometry Finish() { return std::move(_geometry); }

private:
  Color Pick(const std::vector<Color>& colors) { return colors[_random.Next(static_cast<int>(colors.size()))]; }

  void AddShape(const Part& part, const Mat4& placement, Color color) {
    const Style& style = part.style;
    // A fresh copy, because the part's surface serves all of its copies and each is roughened with
    // a seed of its own.
    shapes::Surface surface = part.surface;
    if (style.rough != 0) {
      surface = Roughened(std::move(surface), style.rough, _random.NextBits());
      if (style.flat) surface = shapes::Faceted(surface);
    }

    Geometry piece;
    for (const shapes::Point& point : surface.points) {
      // A fade of 0 gives the colour and 1 gives fadeTo. Without a fadeTo both ends are the same
      // and the gradient vanishes.
      const Vec4 paint = glm::mix(color.ToVec4(), part.fadeTo.value_or(color).ToVec4(), point.fade);
      // The fourth channel holds glow and not opacity. It stays 0 here, and Append raises it to
      // the style's glow.
      piece.vertices.push_back({point.position, point.normal, ToPixel({paint.x, paint.y, paint.z, 0})});
    }
    for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
      piece.triangles.push_back({{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]}});
    }
    Append(piece.vertices, piece.triangles, placement, style, Color{});
  }

  void AddModel(const Part& part, const Mat4& placement, Color tint) {
    Append(part.model->Vertices(), part.model->Triangles(), placement, part.style, tint);
  }

  void Append(std::span<const MeshVertex> vertices, std::span<const MeshTriangle> triangles, const Mat4& placement,
              const Style& style, Color tint) {
    if (_geometry.triangles.size() + triangles.size() > MostTriangles) _model.Fail("the model has too many triangles");
    // Negative when the placement mirrors, and zero when it flattens the part. A flattened part is
    // skipped, as its matrix has no inverse to turn the normals with.
    const float handedness = glm::determinant(glm::mat3(placement));
    if (handedness == 0) return;

    // Corners count from the start of their own piece, so they are shifted by the number of
    // vertices already gathered.
    const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
    // The inverse transpose keeps normals at right angles to an unevenly scaled surface.
    // Stretching X by 2 turns the slope direction (1, -1, 0) into (2, -1, 0), and its normal (1,
    // 1, 0) into (0.5, 1, 0), which is still perpendicular.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const MeshVertex& vertex : vertices) {
      const Color own = ToColor(vertex.colorAndGlow);
      _geometry.vertices.push_back(
          {Vec3(placement * Vec4(vertex.position, 1)), glm::normalize(forNormals * vertex.normal),
           ToPixel({own.r * tint.r, own.g * tint.g, own.b * tint.b, std::max(own.a, style.glow)})});
    }
    for (const MeshTriangle& triangle : triangles) {
      auto [a, b, c] = triangle.corners;
      // Mirroring reverses the direction in which corners run, so two are swapped to keep the
      // front outside.
      if (handedness < 0) std::swap(b, c);
      // A slot from the style replaces the triangle's own. A shadow needs the consent of both, so
      // a group can switch shadows off but not back on for a model's triangles.
      _geometry.triangles.push_back({{first + a, first + b, first + c},
                                     style.slot.value_or(triangle.slot),
                                     style.castsShadow && triangle.castsShadow});
    }
  }

  Data _model;
  Geometry _geometry;
  // The fixed seed makes the same data give the same picks and bumps on each build.
  RandomGenerator _random{1};
};

}  // namespace

Geometry BuildModel(const Data& model) {
  Palette palette;
  if (const auto colors = model.Find("colors")) {
    for (const Data& color : colors->Members()) palette[color.Key()] = color.As<Color>();
  }
  Assembler assembler(model);
  // The whole tree is read before the first part is added, so faults found in reading appear
  // before any geometry is made.
  for (const Part& part : ReadParts(model["parts"], {}, palette)) assembler.Add(part, Mat4(1), Color{});
  return assembler.Finish();
}

}  // namespace engine
