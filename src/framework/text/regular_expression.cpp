/*
 * Compiles a pattern with PCRE2 and builds a copy of the text in which each match gives way to its
 * expanded replacement. ReplaceMatches drives the loop: Search finds a match and keeps its
 * offsets, Expanded reads them to fill in the references, and the loop then moves past the match.
 * Each search overwrites the same match data, so a replacement must be expanded before the next
 * FindFrom.
 */
#include "framework/text/regular_expression.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/ui/text/utf8.h"

namespace Tovrin {
namespace {

PCRE2_SPTR Units(const std::string& text) { return reinterpret_cast<PCRE2_SPTR>(text.c_str()); }

std::string ErrorText(int code) {
  PCRE2_UCHAR text[256] = {};
  pcre2_get_error_message(code, text, sizeof text);
  return reinterpret_cast<const char*>(text);
}

/// One expression on its way through one text. The standard library's recurses for each character that it matches, and
/// so overflows the stack on a long line.
class Search {
public:
  Search(std::string_view text, const std::string& pattern) : _text(text) {
    int error = 0;
    PCRE2_SIZE place = 0;
    // PCRE2_MATCH_INVALID_UTF lets the search pass over malformed bytes in the text where it would
    // otherwise fail, and \C is refused because it could split a character.
    constexpr auto Options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C;
    _code.reset(pcre2_compile(Units(pattern), pattern.size(), Options, &error, &place, nullptr));
    if (!_code)
      throw std::invalid_argument(fmt::format("\"{}\" is no regular expression: {}", pattern, ErrorText(error)));
    _match.reset(pcre2_match_data_create_from_pattern(_code.get(), nullptr));
  }

  bool FindFrom(std::size_t offset) {
    // An offset equal to the size is still tried, since an expression can match nothing at the
    // very end.
    if (offset > _text.size()) return false;
    const int result = pcre2_match(_code.get(), Units(_text), _text.size(), offset, 0, _match.get(), nullptr);
    // PCRE2_ERROR_NOMATCH is -1 and the real errors, such as a match limit reached, lie below it.
    if (result < PCRE2_ERROR_NOMATCH) throw std::runtime_error("A regular expression gave up: " + ErrorText(result));
    return result != PCRE2_ERROR_NOMATCH;
  }

  // The offsets lie in pairs, so group 2 has its begin in slot 4 and its end in slot 5. They mean
  // something only after FindFrom has returned true.
  std::size_t Begin(int group = 0) const { return pcre2_get_ovector_pointer(_match.get())[2 * group]; }
  std::size_t End(int group = 0) const { return pcre2_get_ovector_pointer(_match.get())[2 * group + 1]; }

  /// What a name after a dollar sign stands for in the current match, if anything.
  std::optional<std::string> Referenced(std::string_view name) const {
    if (name == "$") return "$";
    if (name == "`") return _text.substr(0, Begin());
    if (name == "'") return _text.substr(End());
    const int group = GroupNumber(name == "&" ? "0" : name);
    // The count includes group 0: with two groups in the pattern it is 3, and "$3" refers to
    // nothing. A group that exists but took no part in the match gives the empty text instead.
    if (group < 0 || group >= static_cast<int>(pcre2_get_ovector_count(_match.get()))) return std::nullopt;
    return Begin(group) == PCRE2_UNSET ? "" : _text.substr(Begin(group), End(group) - Begin(group));
  }

private:
  int GroupNumber(std::string_view name) const {
    int number = -1;
    // An empty name, or a number too large for int, also ends here and leaves -1, which Referenced
    // takes for no group.
    if (std::from_chars(name.begin(), name.end(), number).ptr == name.end()) return number;
    return pcre2_substring_number_from_name(_code.get(), Units(std::string(name)));
  }

  std::string _text;
  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> _code{nullptr, pcre2_code_free};
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> _match{nullptr, pcre2_match_data_free};
};

/// The reference at the start of what follows a dollar sign: a name in braces, a number or one character.
std::string_view LeadingReference(std::string_view text) {
  if (text.starts_with('{') && text.find('}') != text.npos) return text.substr(0, text.find('}') + 1);
  // All the digits are taken together, so "$10" asks for group 10 and not for group 1 before a
  // "0". A brace that is never closed gives an empty reference.
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  return digits.empty() && text.find_first_of("$&`'") == 0 ? text.substr(0, 1) : digits;
}

std::string Expanded(std::string_view replacement, const Search& search) {
  std::string expanded;
  for (std::size_t dollar; (dollar = replacement.find('$')) != replacement.npos;) {
    expanded += replacement.substr(0, dollar);
    replacement.remove_prefix(dollar + 1);
    const std::string_view reference = LeadingReference(replacement);
    const std::string_view name = reference.starts_with('{') ? reference.substr(1, reference.size() - 2) : reference;
    const std::optional<std::string> referenced = search.Referenced(name);
    expanded += referenced.value_or("$");
    // With "X" in group 1, "a$1b" becomes "aXb". A reference that stands for nothing stays in the
    // replacement and is copied behind the dollar sign, so "$7" comes out unchanged when there is
    // no group 7.
    if (referenced) replacement.remove_prefix(reference.size());
  }
  return expanded += replacement;
}

}  // namespace

std::string ReplaceMatches(std::string_view text, const std::string& pattern, std::string_view replacement) {
  Search search(text, pattern);
  std::string result;
  std::size_t copied = 0;
  // Replacing "x*" by "-" in "ab" matches nothing at 0, 1 and 2 and gives "-a-b-"; the next start,
  // 3, is past the end and stops the loop.
  for (std::size_t from = 0; search.FindFrom(from);) {
    result.append(text.substr(copied, search.Begin() - copied)).append(Expanded(replacement, search));
    copied = search.End();
    // After a match of nothing, the next one must begin a character later.
    from = search.Begin() < copied ? copied : std::max(engine::NextCharacter(text, copied), copied + 1);
  }
  return result.append(text.substr(copied));
}

}  // namespace Tovrin
