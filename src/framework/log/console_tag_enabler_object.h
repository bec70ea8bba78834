#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/type_builder.h"
#include "framework/log/log_source.h"

namespace Tovrin {

/// The switches of VeltoLog's plain lines: one for each source, and one for all free text tags. A source without an
/// entry is off.
class ConsoleTagEnablerObject final : public engine::Asset {
public:
  struct TagEnabler {
    LogSource source{};
    bool enabled = false;

    void Read(engine::FieldReader& fields);
  };

  static void Describe(engine::TypeBuilder<ConsoleTagEnablerObject>& type);

  bool IsTagEnabled(LogSource tag);
  bool AreCustomTagsEnabled();
  void EnableTag(LogSource tag, bool enabled);
  void SetTag(LogSource source, bool enabled) { EnableTag(source, enabled); }
  void SetAllTags(bool enabled);
  std::map<LogSource, bool> GetTags();
  /// The first entry for the source, or null.
  TagEnabler* GetTag(LogSource source);

  /// Gives an asset that has no list yet its defaults: every source off, and free text tags on.
  void CreateDictionary();

  std::optional<std::vector<TagEnabler>> TagsEnabled;
  /// The name under which build tools know the switch below.
  std::string CustomFlagKey = "CUSTOM_FLAGS_ENABLED";
  bool CustomTagsEnabled = true;
};

}  // namespace Tovrin
