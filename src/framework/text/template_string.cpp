/*
 * Fills placeholders with one regular-expression replacement per key, each over the result of the
 * one before, so a value that holds a later key's placeholder has that filled too. The file
 * version writes its output only after every replacement has succeeded.
 */
#include "framework/text/template_string.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "framework/text/regular_expression.h"

namespace Velto::Tools::Class {

using namespace engine;

std::string TemplateString::replace(std::string input, const Replacements& replacements,
                                    const PatternBuilder& patternBuilder) {
  for (const auto& [key, value] : replacements) {
    // Without a builder, the key "name" gives "{{name}}" for the log and \{\{name}} as the
    // expression.
    const std::string pattern = patternBuilder ? patternBuilder(key) : "{{" + key + "}}";
    Log::Info("replacement string " + pattern);
    // Unescaped, the inner braces around a key such as "0" would be a count.
    const std::string expression = patternBuilder ? pattern : R"(\{\{)" + pattern.substr(2);
    input = Tovrin::ReplaceMatches(input, expression, value.value_or(""));
  }
  return input;
}

std::string TemplateFile::replace(const std::string& inputFile, const std::string& outputFile,
                                  const Replacements& replacements, const PatternBuilder& patternBuilder) {
  // The name with ".txt" is tried first, so it wins when both assets exist.
  std::optional<std::string> text = Resources::ReadFile(inputFile + ".txt");
  if (!text) text = Resources::ReadFile(inputFile);
  if (!text) throw ContentError("there is no text \"" + inputFile + "\"");

  std::string filled = TemplateString::replace(std::move(*text), replacements, patternBuilder);
  WriteWholeFile(outputFile, filled);
  return filled;
}

}  // namespace Velto::Tools::Class
