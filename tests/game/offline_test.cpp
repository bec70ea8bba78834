/*
 * Counts the web requests of two successive runs, with a client that notes addresses and sends
 * nothing.
 */
#include "app/modules.h"
#include "engine/platform/http_client.h"
#include "support/test_run.h"

namespace {

using namespace engine;

struct RecordingClient final : HttpClient {
  Id Start(HttpRequest request) override {
    addresses.push_back(request.address);
    // Ids start at 1, since the address is stored first. No request finishes, as Pump reports
    // none.
    return addresses.size();
  }
  std::vector<Finished> Pump() override { return {}; }
  void AbortAll() override {}

  std::vector<std::string> addresses;
};

/// The addresses asked for in a first run of that length and at the start of the next.
std::vector<std::string> RequestsOfTwoRuns(const std::string& settings, double seconds) {
  const auto client = std::make_shared<RecordingClient>();
  // Host and test share one client, so its list spans the restart and can still be read
  // afterwards.
  TestRun run(modules::All(), {settings, [&](Host& host) { host.http = client; }});
  run.Runtime().Launch();
  run.Wait(seconds);
  Log::Info("The first run ends");
  run.Restart();
  run.Runtime().Launch();
  run.Wait(5);
  return client->addresses;
}

TEST(Offline, ADefaultInstallMakesNoRequest) { EXPECT_THAT(RequestsOfTwoRuns("", 600), testing::IsEmpty()); }

TEST(Offline, AStaffInstallSendsOnlyItsLog) {
  // Exactly one request is allowed over both runs together.
  EXPECT_THAT(RequestsOfTwoRuns(R"({"application": {"installMode": "AdHoc"}})", 5),
              testing::ElementsAre("https://logs.pellmoor.invalid/api/public/logs/save"));
}

}  // namespace
