// Loads every asset, scene and template without bringing any to life, and names the file and place of each fault.
// When that finds none, it starts the game and looks at every stage's food.
// A folder given as the argument is checked too, and its files hide the game's own.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/modules.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/graphics/picture.h"
#include "engine/scene/scene_builder.h"
#include "host/assembly.h"
#include "host/scratch_folder.h"
#include "host/simulated_device.h"
#include "stage_check.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Content files as a whole: which are there, and how they use each other.
class ContentCheck {
public:
  /// The number of faults found; each is printed once, however many files include it.
  int Run() {
    const std::vector<std::string> files = Resources::ListFiles();
    for (const std::string& file : files) {
      if (file.ends_with(".json")) Try([&] { NoteUses(Resources::RequireDocument(PathOf(file)).Root()); });
    }
    for (const std::string& file : files) Try([&] { Check(file); });
    if (_faults.empty()) Try([&] { CheckStages(files); });
    fmt::print("Checked {} files: {} faults\n", files.size(), _faults.size());
    return static_cast<int>(_faults.size());
  }

private:
  static std::string PathOf(const std::string& file) { return fs::path(file).replace_extension(); }

  template <class Step>
  void Try(Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      if (_faults.insert(error.what()).second) fmt::print(stderr, "{}\n", error.what());
    }
  }

  void NoteUses(const Data& data) {
    if (data.IsText()) (data.Key() == "template" ? _included : _named).insert(data.Text());
    if (!data.IsList() && !data.IsMap()) return;
    for (const Data& child : data.IsList() ? data.Items() : data.Members()) NoteUses(child);
  }

  void Check(const std::string& file) const {
    const std::string path = PathOf(file);
    if (!file.ends_with(".json")) return CheckLoadedFile(file);

    const Data root = Resources::RequireDocument(path).Root();
    if (path == "scenes/build_order") {
      for (const Data& scene : root.Items()) {
        if (!Resources::Locate("scenes/" + scene.Text() + ".json")) scene.Fail("there is no such scene");
      }
    } else if (root.IsMap() && root.Find("type")) {
      if (!Resources::Load<Asset>(path)) root["type"].Fail("the type is not an asset");
    } else if (path.starts_with("scenes/")) {
      BuildAndDiscard([&](SceneBuilder& builder) { builder.BuildScene(root); });
    } else if (path.starts_with("templates/") && StandsAlone(path)) {
      BuildAndDiscard([&](SceneBuilder& builder) { builder.Build(root); });
    }
  }

  void CheckStages(const std::vector<std::string>& files) {
    const StageCheck stages;
    for (const std::string& file : files) {
      if (file.starts_with("scenes/stages/")) Try([&] { stages.Check(PathOf(file).substr(sizeof "scenes")); });
    }
  }

  /// A template that is only ever included may refer to the objects around it, and is checked where it is included.
  bool StandsAlone(const std::string& path) const { return _named.contains(path) || !_included.contains(path); }

  template <class Build>
  static void BuildAndDiscard(Build build) {
    SceneBuilder builder(Scenes::Active());
    build(builder);
    builder.ReadFields();
  }

  static void CheckLoadedFile(const std::string& file) {
    for (const auto& type : Types().All()) {
      for (const AssetLoader& loader : type->loaders) {
        if (!file.ends_with(loader.extension)) continue;
        try {
          loader.load(file, Resources::ReadFile(file).value());
          if (loader.extension == ".png") RequireWholePicture(Resources::ReadFile(file).value());
        } catch (const std::exception& error) {
          throw ContentError(fmt::format("{}: {}", file, error.what()));
        }
        return;
      }
    }
  }

  /// Loading a picture reads only its head.
  static void RequireWholePicture(const std::string& bytes) {
    if (!Picture::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()})) {
      throw std::runtime_error("the picture is damaged");
    }
  }

  std::set<std::string> _included;
  std::set<std::string> _named;
  std::set<std::string> _faults;
};

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    const host::ScratchFolder dataFolder;
    Host parts;
    parts.dataFolder = dataFolder.Path();
    parts.assetRoots.assign(arguments + 1, arguments + argumentCount);
    parts.device = std::make_shared<host::SimulatedDevice>();
    Runtime runtime(host::Assemble(std::move(parts)), modules::All());
    return ContentCheck().Run() + Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
