#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/collections/dictionary.h"

namespace Velto::Tools::Class {

/// A key without a value removes its placeholders.
using Replacements = Tovrin::Dictionary<std::string, std::optional<std::string>>;
/// Gives the whole regular expression that finds a key's placeholders.
using PatternBuilder = std::function<std::string(const std::string& key)>;

namespace TemplateString {

/// Fills every "{{key}}" with its value, key by key in the dictionary's order. A key is read as a regular expression
/// and a value as its replacement, so "$$" is the safe way to write a dollar sign; Tovrin::ReplaceMatches has the
/// rules, and says what is thrown.
std::string replace(std::string input, const Replacements& replacements, const PatternBuilder& patternBuilder = {});

}  // namespace TemplateString

namespace TemplateFile {

/// Fills a text among the assets, writes it to a file and gives it. A ".txt" may be left out of the asset's name.
/// Throws when the asset is missing, a pattern is faulty or the file cannot be written, and then leaves the file as it
/// was.
std::string replace(const std::string& inputFile, const std::string& outputFile, const Replacements& replacements,
                    const PatternBuilder& patternBuilder = {});

}  // namespace TemplateFile

}  // namespace Velto::Tools::Class
