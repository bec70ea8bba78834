#pragma once

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/state.h"
#include "framework/reflection/type_name.h"

namespace Tovrin::Tools::VeltoData {

/// An asset that is told when it becomes the one in use.
class IAssetSingleton {
public:
  virtual ~IAssetSingleton() = default;
  virtual void OnInit() = 0;
};

/// The base of a configuration asset of which a run uses one: the resource named like the type, else the first of the
/// type that is loaded already, else the resource of that name under "VeltoData/", else an empty one. T must be
/// registered. Main thread only.
template <class T>
class AssetSingleton : public engine::Asset, public IAssetSingleton {
public:
  /// Throws a ContentError when the asset's file is faulty.
  static T& Instance() {
    if (!Held()) CreateOrFetchSettingsAsset();
    return *Held();
  }
  static void SetInstance(std::shared_ptr<T> instance) { Held() = std::move(instance); }
  static void CreateCurrentInstance() { Instance(); }

  static std::string GetFilename() { return ShortTypeName<T>() + ".asset"; }

  /// Assets are read-only to the running game: a change lasts until the run ends.
  static void SaveInstance() {}
  static void SaveAssets() {}

private:
  struct Slot {
    std::shared_ptr<T> instance;
  };

  static std::shared_ptr<T>& Held() { return engine::State<Slot>().instance; }

  static void CreateOrFetchSettingsAsset() {
    const std::string name = ShortTypeName<T>();
    std::shared_ptr<T> asset = engine::Resources::Load<T>(name);
    if (!asset) asset = engine::Resources::FindLoaded<T>();
    if (!asset) asset = engine::Resources::Load<T>("VeltoData/" + name);
    if (!asset) asset = std::make_shared<T>();
    Held() = asset;
    static_cast<IAssetSingleton&>(*asset).OnInit();
  }
};

}  // namespace Tovrin::Tools::VeltoData

namespace Tovrin {
using Tools::VeltoData::AssetSingleton;
}
