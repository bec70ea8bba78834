/*
 * Parses both files once, in the constructor, and answers later lookups by walking a dotted path
 * through the parsed documents; the overrides are kept only if all of them pass the check against
 * the defaults.
 */
#include "engine/platform/settings.h"

#include "engine/platform/files.h"

namespace engine {
namespace {

void CheckAgainst(const Data& defaults, const Data& overrides) {
  overrides.Expect(defaults.KindOf());
  // Without the stop at an empty map, every name that the player puts in it would fail as unknown.
  if (!defaults.IsMap() || defaults.Members().empty()) return;
  for (const Data& member : overrides.Members()) {
    const auto known = defaults.Find(member.Key());
    if (!known) member.Fail("there is no such setting");
    CheckAgainst(*known, member);
  }
}

// For "channel.name", finds "channel", then "name" within it; without a dot, substr takes the
// whole path. A member missing at either step gives nullopt.
std::optional<Data> Follow(const Data& from, std::string_view path) {
  const std::size_t dot = path.find('.');
  const auto member = from.Find(path.substr(0, dot));
  return member && dot != std::string_view::npos ? Follow(*member, path.substr(dot + 1)) : member;
}

}  // namespace

Settings::Settings(const std::string& defaultsFile, const std::string& overridesFile) {
  const auto defaults = ReadWholeFile(defaultsFile);
  if (!defaults) throw ContentError(defaultsFile + ": the file is missing");
  _defaults = std::make_shared<Document>(*defaults, defaultsFile);

  const auto overrides = ReadWholeFile(overridesFile);
  if (!overrides) return;
  try {
    auto document = std::make_shared<Document>(*overrides, overridesFile);
    CheckAgainst(_defaults->Root(), document->Root());
    // Assigned last, so that a throw from parsing or checking leaves it null and Override finds
    // nothing.
    _overrides = std::move(document);
  } catch (const ContentError& error) {
    _problem = std::string(error.what()) + "; the default settings are used";
  }
}

std::optional<Data> Settings::Override(std::string_view path) const {
  return _overrides ? Follow(_overrides->Root(), path) : std::nullopt;
}

Data Settings::Default(std::string_view path) const {
  const auto value = Follow(_defaults->Root(), path);
  if (!value) _defaults->Root().Fail("there is no setting \"" + std::string(path) + "\"");
  return *value;
}

}  // namespace engine
