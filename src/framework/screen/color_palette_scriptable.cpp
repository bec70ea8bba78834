#include "framework/screen/color_palette_scriptable.h"

#include <fmt/core.h>

#include <set>

#include "engine/assets/type_builder.h"
#include "framework/collections/array_extension.h"

namespace Tovrin::Tools::UI::ColorPalette {
namespace {

using namespace engine;
using Extensions::ArrayExtension::IndexOf;
using Extensions::ListExtension::IsInRange;
using Names = ColorPaletteScriptable::Names;
using Save = ColorPaletteScriptable::ColorPaletteSave;

template <class T>
bool AddNamed(Names& names, std::vector<T>& values, const std::string& name, T value) {
  if (IndexOf(names, name) >= 0) return false;
  names.push_back(name);
  values.push_back(std::move(value));
  return true;
}

template <class T>
bool RemoveNamed(Names& names, std::vector<T>& values, std::string_view name) {
  const int index = IndexOf(names, name);
  if (index < 0) return false;
  if (IsInRange(values, index)) values.erase(values.begin() + index);
  names.erase(names.begin() + index);
  return true;
}

void CheckNames(const Names& names, std::size_t valueCount, const Data& place) {
  if (names.size() != valueCount) place.Fail("the list of names and the list beside it differ in length");
  if (std::set(names.begin(), names.end()).size() != names.size()) place.Fail("a material is named twice");
}

}  // namespace

Save::ColorPaletteSave(std::string saveName, Color color, const Names& names) : name(std::move(saveName)) {
  for (const std::string& materialName : names) AddMaterial(materialName, color);
}

void Save::Read(FieldReader& fields) {
  fields("name", name);
  fields("materialNames", materialNames);
  fields("materialColors", materialColors);
  CheckNames(materialNames, materialColors.size(), fields.Map());
}

bool Save::AddMaterial(const std::string& materialName, Color color) {
  return AddNamed(materialNames, materialColors, materialName, color);
}

bool Save::RemoveMaterial(std::string_view materialName) {
  return RemoveNamed(materialNames, materialColors, materialName);
}

Color Save::ColorOf(std::string_view materialName) const {
  const int index = IndexOf(materialNames, materialName);
  return IsInRange(materialColors, index) ? materialColors[index] : White;
}

Save Save::Clone(std::string newName) const {
  Save clone = *this;
  clone.name = std::move(newName);
  return clone;
}

void ColorPaletteScriptable::Describe(TypeBuilder<ColorPaletteScriptable>& type) {
  type.Field("selectedSave", &ColorPaletteScriptable::_selectedSave)
      .Field("materialNames", &ColorPaletteScriptable::_materialNames)
      .Field("materials", &ColorPaletteScriptable::_materials)
      .Field("saves", &ColorPaletteScriptable::_saves);
}

void ColorPaletteScriptable::OnLoaded(const Data& data) {
  CheckNames(_materialNames, _materials.size(), data);
  OnValidate();
}

void ColorPaletteScriptable::OnValidate() {
  if (_saves.empty()) CreateSave("White");
  if (!IsInRange(_saves, _selectedSave)) ApplySave(0);
}

bool ColorPaletteScriptable::AddMaterial(const std::string& name, MaterialPointer material) {
  if (!AddNamed(_materialNames, _materials, name, std::move(material))) return false;
  for (Save& save : _saves) save.AddMaterial(name);
  return true;
}

bool ColorPaletteScriptable::RemoveMaterial(std::string name) {
  if (!RemoveNamed(_materialNames, _materials, name)) return false;
  for (Save& save : _saves) save.RemoveMaterial(name);
  return true;
}

const ColorPaletteScriptable::MaterialPointer& ColorPaletteScriptable::GetMaterial(int index) const {
  if (!IsInRange(_materials, index))
    throw std::out_of_range(fmt::format("Color Palette: there is no material {}", index));
  return _materials[index];
}

const ColorPaletteScriptable::MaterialPointer& ColorPaletteScriptable::GetMaterial(std::string_view name) const {
  const int index = IndexOf(_materialNames, name);
  if (index < 0) throw std::out_of_range(fmt::format("Color Palette: there is no material `{}`", name));
  return GetMaterial(index);
}

bool ColorPaletteScriptable::ApplySave(const Save& save) {
  for (const std::string& name : _materialNames) {
    if (const MaterialPointer& material = GetMaterial(name)) {
      material->SetMainColor(save.ColorOf(name));
    } else {
      Log::Info(fmt::format("Color Palette: Material `{}` is null, can't apply color.", name));
    }
  }
  return true;
}

bool ColorPaletteScriptable::ApplySave(int index) {
  CheckSaveIndex(index);
  ApplySave(_saves[index]);
  _selectedSave = index;
  return true;
}

bool ColorPaletteScriptable::ApplySave(std::string_view name) {
  const auto save = std::ranges::find(_saves, name, &Save::name);
  return save != _saves.end() && ApplySave(*save);
}

void ColorPaletteScriptable::CreateSave(std::string name, Color color, const std::optional<Names>& names) {
  _saves.emplace_back(std::move(name), color, names.value_or(_materialNames));
}

void ColorPaletteScriptable::DuplicateCurrentSave(std::string name) {
  _saves.push_back(GetCurrentSave().Clone(std::move(name)));
  _selectedSave = static_cast<int>(_saves.size()) - 1;
}

void ColorPaletteScriptable::DeleteCurrentSave() {
  CheckSaveIndex(_selectedSave);
  _saves.erase(_saves.begin() + _selectedSave);
  _selectedSave = 0;
}

Save& ColorPaletteScriptable::GetCurrentSave() {
  if (_saves.empty()) OnValidate();
  CheckSaveIndex(_selectedSave);
  return _saves[_selectedSave];
}

void ColorPaletteScriptable::CheckSaveIndex(int index) const {
  if (!IsInRange(_saves, index)) throw std::out_of_range(fmt::format("Color Palette: there is no palette {}", index));
}

}  // namespace Tovrin::Tools::UI::ColorPalette
