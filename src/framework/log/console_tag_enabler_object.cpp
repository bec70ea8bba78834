/*
 * Keeps a list of on/off entries by log source, and one switch for custom tags, as an asset with
 * named fields. The methods that use the list or the switch reach CreateDictionary first, directly
 * or through GetTag, so the defaults are filled in on first use and the list can be dereferenced
 * afterwards.
 */
#include "framework/log/console_tag_enabler_object.h"

#include <algorithm>

namespace Tovrin {

void ConsoleTagEnablerObject::TagEnabler::Read(engine::FieldReader& fields) {
  fields.Require("source", source);
  fields("enabled", enabled);
}

void ConsoleTagEnablerObject::Describe(engine::TypeBuilder<ConsoleTagEnablerObject>& type) {
  type.Field("TagsEnabled", &ConsoleTagEnablerObject::TagsEnabled)
      .Field("CustomFlagKey", &ConsoleTagEnablerObject::CustomFlagKey)
      .Field("CustomTagsEnabled", &ConsoleTagEnablerObject::CustomTagsEnabled);
}

bool ConsoleTagEnablerObject::IsTagEnabled(LogSource tag) {
  const TagEnabler* entry = GetTag(tag);
  return entry && entry->enabled;
}

bool ConsoleTagEnablerObject::AreCustomTagsEnabled() {
  CreateDictionary();
  return CustomTagsEnabled;
}

void ConsoleTagEnablerObject::EnableTag(LogSource tag, bool enabled) {
  if (TagEnabler* entry = GetTag(tag)) {
    entry->enabled = enabled;
  } else {
    TagsEnabled->push_back({tag, enabled});
  }
}

void ConsoleTagEnablerObject::SetAllTags(bool enabled) {
  // Counts through the enumerators by number, so LogSource must run from 0 without gaps and have
  // one name for each.
  for (size_t source = 0; source < EnumNames(LogSource()).size(); ++source) EnableTag(LogSource(source), enabled);
}

std::map<LogSource, bool> ConsoleTagEnablerObject::GetTags() {
  CreateDictionary();
  std::map<LogSource, bool> tags;
  // Of two entries for one source emplace keeps the first, which is also the one that GetTag
  // finds.
  for (const TagEnabler& entry : *TagsEnabled) tags.emplace(entry.source, entry.enabled);
  return tags;
}

ConsoleTagEnablerObject::TagEnabler* ConsoleTagEnablerObject::GetTag(LogSource source) {
  CreateDictionary();
  const auto entry = std::ranges::find(*TagsEnabled, source, &TagEnabler::source);
  return entry == TagsEnabled->end() ? nullptr : &*entry;
}

void ConsoleTagEnablerObject::CreateDictionary() {
  if (TagsEnabled) return;
  // The list must exist before SetAllTags runs, since that comes back here through EnableTag and
  // GetTag and would recurse without end.
  TagsEnabled.emplace();
  CustomTagsEnabled = true;
  SetAllTags(false);
}

}  // namespace Tovrin
