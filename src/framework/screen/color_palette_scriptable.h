#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"

namespace engine {
class FieldReader;
}

namespace Tovrin::Tools::UI::ColorPalette {

/// Named materials, and named palettes ("saves") that give each of them a colour. Applying a palette recolours the
/// materials wherever they are used. An index or a material's name that is not there throws std::out_of_range.
class ColorPaletteScriptable final : public engine::Asset {
public:
  using Names = std::vector<std::string>;
  using MaterialPointer = std::shared_ptr<engine::Material>;

  static constexpr engine::Color White{1, 1, 1, 1};

  /// One palette. Its two lists run side by side.
  struct ColorPaletteSave {
    explicit ColorPaletteSave(std::string saveName = {}, engine::Color color = White, const Names& names = {});
    void Read(engine::FieldReader& fields);

    /// False when the name is there already.
    bool AddMaterial(const std::string& materialName, engine::Color color = White);
    /// False when the name is not there.
    bool RemoveMaterial(std::string_view materialName);
    /// White for a name that it lacks.
    engine::Color ColorOf(std::string_view materialName) const;
    ColorPaletteSave Clone(std::string newName) const;

    std::string name;
    Names materialNames;
    std::vector<engine::Color> materialColors;
  };

  static void Describe(engine::TypeBuilder<ColorPaletteScriptable>& type);

  /// Adds it to every palette too, in white. False when the name is there already.
  bool AddMaterial(const std::string& name, MaterialPointer material);
  /// Removes it from every palette too. False when the name is not there.
  bool RemoveMaterial(std::string name);

  const Names& GetMaterialNames() const { return _materialNames; }
  const std::vector<MaterialPointer>& GetMaterials() const { return _materials; }
  const MaterialPointer& GetMaterial(int index) const;
  const MaterialPointer& GetMaterial(std::string_view name) const;

  /// A material that is missing is logged, and the others are still coloured.
  bool ApplySave(const ColorPaletteSave& save);
  /// Also makes it the current one.
  bool ApplySave(int index);
  /// False when no palette has the name. The current one stays current.
  bool ApplySave(std::string_view name);
  bool ApplyCurrentSave() { return ApplySave(_selectedSave); }

  /// A palette that gives one colour to some names, by default to all.
  void CreateSave(std::string name, engine::Color color, const std::optional<Names>& names = {});
  void CreateSave(std::string name, const std::optional<Names>& names = {}) {
    CreateSave(std::move(name), White, names);
  }
  /// The copy becomes the current one.
  void DuplicateCurrentSave(std::string name);
  /// The first becomes the current one.
  void DeleteCurrentSave();

  /// References to palettes last until one is added or deleted.
  std::vector<ColorPaletteSave>& GetSaves() { return _saves; }
  /// Repairs the asset first when it has no palette.
  ColorPaletteSave& GetCurrentSave();

  /// Repairs the asset after an edit, as loading does: without a palette it gets one called "White", and when the
  /// current one is not there, the first is applied.
  void OnValidate();

private:
  void OnLoaded(const engine::Data& data) override;
  void CheckSaveIndex(int index) const;

  int _selectedSave = 0;
  Names _materialNames;
  std::vector<MaterialPointer> _materials;
  std::vector<ColorPaletteSave> _saves;
};

}  // namespace Tovrin::Tools::UI::ColorPalette
