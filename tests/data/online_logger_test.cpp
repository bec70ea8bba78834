/*
 * Checks how OnlineLogger records log lines per session, stores them between runs and uploads them
 * at the next start. Launch plays one run of the program; a session recorded in one run is sent in
 * a later one and leaves the store only once the service has accepted it. The tests read the list
 * of stored session ids, the outcomes reported through LogsSent and the requests that reached the
 * server.
 */
#include "data/logs/online_logger.h"

#include "data/back_office.h"
#include "data/cache/data_cache.h"
#include "data/save/data_save.h"
#include "engine/assets/type_registry.h"

namespace Tovrin {
namespace {

using engine::Log;
using Ids = std::vector<int64_t>;

constexpr const char* SavePath = "/logs/api/public/logs/save";
// Milliseconds since 1970, that is 2020-12-18 00:00:00.050 UTC. The 50 ms show that the fraction
// is padded in front, as .0500000.
constexpr int64_t FirstStart = 1608249600050;

class LogUpload : public BackOffice {
protected:
  /// Starts another run at that time, and waits for so many uploads to end.
  void Launch(int64_t clock, int uploads, const std::string& installMode = "AdHoc") {
    RestartWith(Settings(installMode));
    run.device->SetClock(clock);
    // The hooks must run after the clock is set, because a session takes its id from the time of
    // its start.
    for (const auto hook : engine::Types().StartHooks()) hook();
    outcomes.clear();
    OnlineLogger::Instance().LogsSent.Add([this](JSONObject, bool accepted) { outcomes.push_back(accepted); });
    EXPECT_TRUE(WaitForNetwork(run, [&] { return std::ssize(outcomes) == uploads; }));
  }
  static Ids Stored() { return DataSave::Get(OnlineLogger::idStoreKey, Ids()); }

  std::vector<bool> outcomes;
};

TEST_F(LogUpload, APlayersInstallRecordsNothing) {
  Launch(FirstStart, 0, "Store");
  Log::Info("hello");
  run.Restart();
  EXPECT_THAT(run.store->values, IsEmpty());
}

TEST_F(LogUpload, ASessionIsKeptUntilTheServiceAcceptsIt) {
  Launch(FirstStart, 0);
  Log::Info("first run");
  EXPECT_EQ(
      OnlineLogger::Instance().GetCurrentLogsObject().ToString(),
      R"({"keepSession":false,"sessionId":"","logs":[{"log":"first run","deviceId":"desktop","deviceName":"Desktop",)"
      R"("service":"com.example.pellmoor","date":"2020-12-18T00:00:00.0500000Z","type":"app","logType":"log",)"
      R"("stackTrace":"","env":"prod"}]})");

  // The clock was set back, to the very start of the first run.
  server.On(SavePath, {"{}", 503});
  Launch(FirstStart, 1);
  const std::string warning =
      "[Online Logger] Failed to send log with id 1608249600050 to " + server.Address(SavePath) + " : HTTP error 503";
  EXPECT_THAT(run.TakeWarnings(), ElementsAre(warning));
  EXPECT_THAT(outcomes, ElementsAre(false));
  // The id of the first run is taken, so the second session moves on to the next number instead of
  // overwriting it.
  EXPECT_EQ(Stored(), (Ids{FirstStart, FirstStart + 1}));

  server.On(SavePath, {"{}"});
  Launch(FirstStart + 9000, 2);
  EXPECT_EQ(Stored(), Ids{FirstStart + 9000});
  EXPECT_FALSE(DataCache::HasDataKey("OnlineLogger_CachedLogs_1608249600050"));
  std::vector<std::string> firstLines;
  for (const auto& upload : server.Requests()) {
    EXPECT_EQ(upload.fields.size(), 1u);
    firstLines.push_back(JSONNode::Parse(upload.fields.at("logs"))[0]["log"].Value());
  }
  // The first session was sent twice, refused and then accepted. The second one opens with the
  // warning about that refusal.
  EXPECT_THAT(firstLines, UnorderedElementsAre("first run", "first run", warning));
}

TEST_F(LogUpload, AnAnswerWithoutAnErrorStatusAcceptsTheSessionWhateverItsBody) {
  Launch(FirstStart, 0);
  Log::Info("first run");
  int64_t start = FirstStart;
  // Each run holds at least the line that says that the previous upload succeeded.
  for (const std::string body : {"", "OK", "{}", "}"}) {
    server.On(SavePath, {body});
    Launch(start += 1000, 1);
    EXPECT_THAT(outcomes, ElementsAre(true)) << '"' << body << '"';
    EXPECT_EQ(Stored(), Ids{start});
  }
  // One request for each run: an accepted session is not sent again.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(LogUpload, KeepsTheTenNewestSessionsAndEveryOneWithAnError) {
  Launch(1, 0);
  Log::Error("trouble");
  Log::Info("calm again");
  EXPECT_THAT(run.TakeErrors(), ElementsAre("trouble"));
  // Session 1 holds the error. Id 2 has no stored lines, and 21 down to 10 are twelve calm
  // sessions, two more than are kept.
  Ids ids{1, 2};
  for (int64_t id = 21; id >= 10; --id) {
    ids.push_back(id);
    DataCache::CacheJSONObject("OnlineLogger_CachedLogs_" + std::to_string(id), {{"keepSession", false}}, -1,
                               TIME_UNIT::Days);
  }
  DataSave::Set(OnlineLogger::idStoreKey, ids);

  // Eleven uploads are session 1 and the ten newest, 21 to 12. The server has no answer scripted
  // for them, so they stay stored, followed by the new session 99.
  Launch(99, 11);
  EXPECT_EQ(Stored(), (Ids{1, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 99}));
  EXPECT_FALSE(DataCache::HasDataKey("OnlineLogger_CachedLogs_11"));
}

TEST_F(LogUpload, DoesNotRecordTheLinesOfItsOwnWrites) {
  Launch(FirstStart, 0);
  LogEverything();
  Log::Info("one");
  DataCache::CacheValue("other", 1, -1, TIME_UNIT::Days, true);
  const JSONNode logs = OnlineLogger::Instance().GetCurrentLogsObject()["logs"];
  // Storing a session is a write too. If its line were recorded, that would call for yet another
  // write.
  ASSERT_EQ(logs.Count(), 2);
  EXPECT_THAT(logs[1]["log"].Value(), StartsWith("[velto]: Store Key : other"));
}

TEST(OnlineLogger, PartsAndCutsARequest) {
  const JSONObject request = JSONNode::Parse(R"({"update": {"data": {"logs": [1, 2, 3, 4, 5]}}})").AsObject();
  JSONObject part;
  // The inner call copies the first two entries into part, and its result tells CutLogsObject what
  // to take out. The request changes although it is const, since the constness does not reach its
  // contents.
  OnlineLogger::CutLogsObject(request, OnlineLogger::PartitionLogsObject(request, 2, part));
  EXPECT_EQ(part.ToString() + request.ToString(), R"({"logs":[1,2]}{"update":{"data":{"logs":[3,4,5]}}})");
}

}  // namespace
}  // namespace Tovrin
