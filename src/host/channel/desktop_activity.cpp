/*
 * Looks each call up by name and argument types in one table, whose rows either answer at once or
 * stand for a command. A command is first written to the list of recent calls and then has its
 * effect, if its row gives one; a question leaves no entry there. Rows that depend on `behaviour`
 * read it during the call, so a change shows in the next one. The result of an advertisement
 * travels separately, as a scene message, sent by a function that posts itself to the runtime
 * until the time has come.
 */
#include "host/channel/desktop_activity.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "host/channel/channel_pages.h"

using namespace engine;

namespace host {
namespace {

using Arguments = std::span<const Activity::Argument>;

/// The letters of a signature, in the order of Activity::Argument: null passes for a map; int, long, double, string.
constexpr std::string_view ArgumentLetters = "mildsm";

// Lengths must agree as well as letters, and numbers are not converted: a text and an int fit
// "si", but neither "s" nor "sl". An empty signature fits only a call without arguments.
bool Fits(std::string_view signature, Arguments arguments) {
  return std::ranges::equal(signature, arguments, {}, {},
                            [](const Activity::Argument& argument) { return ArgumentLetters[argument.index()]; });
}

// Only for rows whose signature begins with "s": std::get throws on another type, and front()
// needs at least one argument.
std::string_view FirstText(Arguments arguments) { return std::get<std::string_view>(arguments.front()); }

/// Sends the answer once the real clock has reached `due`. What is still waiting ends with the run.
void AnswerAdvertisementAt(double due, const std::string& answer) {
  if (Time::Real() >= due) return Scenes::SendMessage("ADManager", "VideoCallBack", answer);
  // The lambda holds its own copy of the answer, because the reference may be dead by the time the
  // posted function runs.
  Runtime::Current().Post([due, answer] { AnswerAdvertisementAt(due, answer); });
}

struct ArgumentWriter {
  std::string operator()(std::nullptr_t) const { return "null"; }
  std::string operator()(int number) const { return fmt::to_string(number); }
  std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
  // The # keeps the decimal point, so that a double of 2 cannot be taken for the int 2 in the
  // list.
  std::string operator()(double number) const { return fmt::format("{:#}", number); }
  std::string operator()(std::string_view text) const { return fmt::format("\"{}\"", text); }
  std::string operator()(const Activity::HashMap& map) const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : map) entries.push_back(fmt::format("{}={}", key, value));
    // The doubled braces print as single ones, so the entries a=1 and b=2 are written {a=1, b=2}.
    return fmt::format("{{{}}}", fmt::join(entries, ", "));
  }
};

}  // namespace

/// One method of the SDK: a question, which has an answer, or a command, which may have an effect.
struct DesktopActivity::Method {
  std::string_view name;
  std::string_view signature;
  // A row with neither function is a command that is only listed. A row should not set both, since
  // Call returns after `answer` and would never reach `effect`.
  void (*effect)(DesktopActivity&, Arguments) = nullptr;
  Result (*answer)(DesktopActivity&, Arguments) = nullptr;
};

const DesktopActivity::Method* DesktopActivity::Find(std::string_view name, Arguments arguments) {
  using Self = DesktopActivity;
  constexpr auto Yes = [](Self&, Arguments) -> Result { return true; };
  constexpr auto No = [](Self&, Arguments) -> Result { return false; };
  constexpr auto NoText = [](Self&, Arguments) -> Result { return std::string(); };
  constexpr auto IsReady = [](Self& self, Arguments given) -> Result {
    return self.behaviour.IsReady(FirstText(given));
  };
  // Only a text in second place is a label. With a map there, or with no second argument, the
  // event is counted under the empty label. This is a question with an empty result rather than a
  // command, which keeps these frequent events from pushing others out of the recent calls.
  constexpr auto Count = [](Self& self, Arguments given) -> Result {
    const auto* label = given.size() > 1 ? std::get_if<std::string_view>(&given[1]) : nullptr;
    self.Count(FirstText(given), label ? *label : std::string_view());
    return {};
  };
  // Serves signatures with a second text too, which it ignores.
  constexpr auto WebPage = [](Self&, Arguments given) { OpenWebPage(FirstText(given)); };

  // The two that are called in every frame come first.
  // clang-format off
  static constexpr Method Methods[] = {
      {"isAdReady", "s", nullptr, IsReady},
      {"TJCustomEvent", "ss", nullptr, Count},

      {"openAd", "s", [](Self& self, Arguments given) { self.PlayAdvertisement(FirstText(given)); }},
      {"openYsAd", "siiii"}, {"closeAd", "s"},
      {"isAdBeOpenInLevel", "si", nullptr, IsReady},
      {"isAdTypeExist", "s", nullptr, Yes},
      {"getAdPositionParam", "ss", nullptr, NoText},
      {"getVideoLimitOpenNum", "", nullptr, [](Self&, Arguments) -> Result { return 0; }},

      {"TJCustomEvent", "s", nullptr, Count},
      {"TJCustomEvent", "sm", nullptr, Count},
      {"TJEventValue", "smi"}, {"startLevel", "s"}, {"finishLevel", "ss"}, {"failLevel", "ss"},
      {"onPageStart", "s"}, {"onPageEnd", "s"},

      {"getChannel", "", nullptr, [](Self& self, Arguments) -> Result { return self.behaviour.name; }},
      {"getPkgName", "", nullptr,
       [](Self&, Arguments) -> Result { return Platform().installation.applicationIdentifier; }},
      {"getVerName", "", nullptr,
       [](Self&, Arguments) -> Result { return Platform().installation.applicationVersion; }},
      {"getNetState", "", nullptr, [](Self&, Arguments) -> Result { return -1; }},
      {"getAuditSwitch", "", nullptr, Yes},
      {"getPrjid", "", nullptr, NoText}, {"getAppid", "", nullptr, NoText}, {"getAppkey", "", nullptr, NoText},
      {"getLsn", "", nullptr, NoText}, {"getUuid", "", nullptr, NoText}, {"getImsi", "", nullptr, NoText},
      {"getImei", "", nullptr, NoText}, {"getCustomSwitch", "s", nullptr, NoText},
      {"getRedPacketSwitch", "", nullptr, NoText},

      {"openPrivacyPolicy", "", [](Self&, Arguments) { OpenPrivacyPage(); }},
      {"openInnerUrl", "s", WebPage}, {"openDialogWeb", "ss", WebPage}, {"openActivityWeb", "ss", WebPage},
      {"openActivityPage", ""}, {"openActivityNotice", ""}, {"openRank", ""}, {"openFeedback", ""},
      {"openUserAgreement", ""}, {"openUserAgreementByWeb", ""}, {"openUserAgreementNoCompany", ""},
      {"sumbitRankData", "siiii"}, {"setGameName", "s"}, {"notifyNotification", "islim"}, {"cancleNotification", "i"},

      {"isSupportExit", "", nullptr,
       [](Self& self, Arguments) -> Result { return self.behaviour.exitDialog != ExitDialog::Absent; }},
      {"openExitGame", "", [](Self& self, Arguments) {
         // With Stay or Absent the call is still listed, but nothing follows.
         if (self.behaviour.exitDialog == ExitDialog::Quit) Runtime::Current().RequestQuit();
       }},
      {"isMoreGameBtn", "", nullptr, No},
      {"openMarket", "s", [](Self&, Arguments given) { OpenStorePage(FirstText(given)); }},
      {"openMoreGame", ""}, {"openAppraise", ""},

      {"nativeGetConfigString", "", nullptr,
       [](Self& self, Arguments) -> Result { return self.behaviour.promotionText; }},
      {"downloadApp", "s", WebPage}, {"openMiniProgram", "ss"}, {"exposure", "ss"},

      {"login", "i", [](Self&, Arguments) { Scenes::SendMessage("SocialManager", "LoginCallBack", "false"); }},
      {"getUserInfo", "i",
       [](Self&, Arguments) { Scenes::SendMessage("SocialManager", "GetUserInfoCallBack", "#false"); }},
      {"share", "m"},

      {"applicationExit", "", [](Self&, Arguments) { Runtime::Current().RequestQuit(); }},
      {"shockPhone", ""}, {"setKeyEnable", ""}, {"showToast", "s"},
  };
  // clang-format on

  for (const Method& method : Methods) {
    // The name alone does not decide: TJCustomEvent has three rows, told apart by their
    // signatures. The first row that fits wins, and the pointer stays valid because the table is
    // static.
    if (method.name == name && Fits(method.signature, arguments)) return &method;
  }
  return nullptr;
}

Activity::Result DesktopActivity::Call(std::string_view name, Arguments arguments) {
  const Method* method = Find(name, arguments);
  // A misspelt name and a wrong argument type both end here, so the message shows the arguments as
  // well as the name.
  if (!method) throw std::invalid_argument("The activity has no method " + TextOfCall(name, arguments));
  if (method->answer) return method->answer(*this, arguments);

  // Listed before the effect runs, so the entry is there even if the effect throws.
  _calls.Add(TextOfCall(name, arguments));
  if (method->effect) method->effect(*this, arguments);
  return {};
}

std::uint64_t DesktopActivity::StatisticsCount(std::string_view eventId, std::string_view label) const {
  // Looks up by views and adds no entry, so asking about an unknown event does not use up room in
  // the map.
  const auto counted = _statistics.find(ByTexts::Texts(eventId, label));
  return counted == _statistics.end() ? 0 : counted->second;
}

void DesktopActivity::Count(std::string_view eventId, std::string_view label) {
  const ByTexts::Texts kind(eventId, label);
  if (const auto counted = _statistics.find(kind); counted != _statistics.end()) {
    ++counted->second;
  } else if (_statistics.size() < MaxStatistics) {
    _statistics.emplace(kind, 1);
  }
}

void DesktopActivity::PlayAdvertisement(std::string_view placement) const {
  // No message is ever sent in this case, so the game is left waiting for its callback.
  if (behaviour.adResult == AdResult::Unanswered) return;
  const bool watched = behaviour.adResult == AdResult::Watched;
  // Both the time and the result are fixed here, and later changes to `behaviour` do not touch a
  // running advertisement. Started at 12 s with adSeconds 5, a watched "load_msg" is answered at
  // 17 s or soon after with "load_msg#true".
  AnswerAdvertisementAt(Time::Real() + behaviour.adSeconds, fmt::format("{}#{}", placement, watched));
}

void DesktopActivity::Vibrate(std::int64_t milliseconds) { _calls.Add(fmt::format("vibrate({})", milliseconds)); }

// Goes into the same list as the commands, for instance as vibrate([0, 100, 50], -1).
void DesktopActivity::Vibrate(std::span<const std::int64_t> pattern, int repeatFrom) {
  _calls.Add(fmt::format("vibrate([{}], {})", fmt::join(pattern, ", "), repeatFrom));
}

std::string TextOfCall(std::string_view method, Arguments arguments) {
  std::vector<std::string> texts;
  // The visitor picks the overload by the type held, so the text "5", the int 5 and the long 5
  // become "5" in quotes, 5 and 5L.
  for (const Activity::Argument& argument : arguments) texts.push_back(std::visit(ArgumentWriter(), argument));
  return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

}  // namespace host
