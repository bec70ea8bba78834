/*
 * Follows requests through the whole chain, from the controllers and SDK over RequestHandler and
 * WebRequest to a loopback server and back into typed records. The tests script the server's
 * answers, then compare the fields and paths that arrived, the error that a promise rejects with,
 * and the state left behind in session, settings and store. Several tests build on their own
 * earlier steps, such as logging in before fetching a profile, and selecting an application before
 * updating it.
 */
#include "data/api/request_handler.h"

#include "data/api/sdk.h"
#include "data/applications/application_controller.h"
#include "data/applications/application_settings.h"
#include "data/back_office.h"
#include "data/save/data_save.h"
#include "data/settings/symbols_manager.h"
#include "data/variants/gorble_controller.h"
#include "data/web/web_request.h"
#include "engine/graphics/texture.h"

namespace Tovrin {
namespace {

using enum ERROR_STATUS;
using Pipeline = BackOffice;
using Manner = LoopbackServer::Manner;

JSONObject Json(std::string_view text) { return JSONNode::Parse(text).AsObject(); }

TEST_F(Pipeline, LogsInFetchesTheProfileSelectsAndUpdatesWithAFileAndLogsNoSecret) {
  // Needed for the checks at the end: they can only show that secrets are left out if the requests
  // are logged at all.
  LogEverything();
  // The answer depends on the password, so one address serves both the wrong and the right
  // attempt. Code 600 arrives at the caller as WRONG_PASSWORD.
  server.OnEach("/api/public/member/login", [](const LoopbackServer::Request& request) {
    return request.fields.at("password") == "s3cret-word" ? Success(R"({"token": "s3cret-token"})") : Failure(600);
  });
  server.On("/api/admin/member/get",
            Success(R"({"profile": {"Organizations": [{"slug": "empty"}, {"slug": "o", "Applications": [
      {"slug": "old", "OrganizationSlug": "o", "isArchived": true},
      {"slug": "ants", "OrganizationSlug": "o", "storeConfig": {"androidKeystorePassword": "s3cret-key"}}]}]}})"));
  server.On("/o.ants/app-admin/application/update", Success());

  EXPECT_EQ(AwaitCode(MemberController::GetProfile()), NOT_LOGGED_IN);
  EXPECT_EQ(AwaitCode(MemberController::Login("me@example.com", "s3cret-guess")), WRONG_PASSWORD);
  EXPECT_FALSE(MemberController::IsSessionOpen());
  Await(run, MemberController::Login("me@example.com", "s3cret-word"));
  EXPECT_EQ(
      LastFields(),
      (Fields{{"mail", "me@example.com"}, {"password", "s3cret-word"}, {"language", "en"}, {"device", "android"}}));
  // With a session open, a second login resolves at once with null and does not check the new
  // credentials.
  EXPECT_EQ(MemberController::Login("again", "again").Result(), nullptr);

  EXPECT_EQ(Await(run, MemberController::GetProfileAndAddInCache())->Organizations.size(), 2u);
  EXPECT_EQ(LastFields(), (Fields{{"withOrganizations", "true"},
                                  {"withApplications", "true"},
                                  {"device", "editor"},
                                  {"deviceId", "ADMIN_desktop"},
                                  {"token", "s3cret-token"}}));
  // The profile lists two organizations, but the one without applications is not offered for
  // selection.
  EXPECT_THAT(ApplicationSettings::Instance().GetOrganizationsSlug(), ElementsAre("o"));
  EXPECT_EQ(AwaitError(run, ApplicationController::UpdateApplication({})), "No application is selected.");
  // An archived application cannot be selected, so nothing is selected yet at this point.
  EXPECT_EQ(ApplicationController::SelectApplication("old"), nullptr);

  JSONObject data = ApplicationController::SelectApplication("ants")->ToJSON();
  data.Set("versionNumber", "1.2.3");
  data.Set("buildNumber", 4);
  const engine::Picture picture(2, 2, {9, 8, 7, 255});
  const auto icon = std::make_shared<FormFile>(std::make_shared<engine::Texture>(picture), "icon.png");
  // The code is built from version and build number with two digits for each lower part: 1 *
  // 1000000 + 2 * 10000 + 3 * 100 + 4 = 1020304.
  EXPECT_EQ(Await(run, ApplicationController::UpdateApplication(data, icon))->GetAndroidVersionCode(), 1020304);
  EXPECT_EQ(ApplicationController::GetSelectedApplication()->VersionNumber, "1.2.3");

  const LoopbackServer::Request update = server.Requests().back();
  // A nested object travels as JSON text in a single field. The key in it must reach the server,
  // while the log and the store must not show it.
  EXPECT_THAT(update.fields, IsSupersetOf({Pair("versionNumber", "1.2.3"), Pair("token", "s3cret-token"),
                                           Pair("storeConfig", R"({"androidKeystorePassword":"s3cret-key"})")}));
  ASSERT_THAT(update.files, ElementsAre(FieldsAre("file", _, Optional(Eq("icon.png")), "image/png")));
  EXPECT_EQ(engine::Picture::Decode(std::vector<uint8_t>(update.files[0].value.begin(), update.files[0].value.end())),
            picture);

  // Fetches the profile once more by the plain download, so that its answer, key included, passes
  // through that path's logging too.
  Await(run, WebRequest::DownloadJSON(server.Address("/api/admin/member/get")));
  // This has to come before the next step, which saves a value containing the word on purpose.
  EXPECT_THAT(run.store->values, Each(Pair(_, Not(VariantWith<std::string>(HasSubstr("s3cret"))))));

  DataSave::Set("token", "s3cret-saved");
  // Reading a saved text as a number fails and logs an error, and that message must not quote the
  // text.
  DataSave::GetOrDefault("token", 0);
  EXPECT_THAT(run.TakeErrors(), ElementsAre(Not(HasSubstr("s3cret"))));
  const auto lines = run.TakeInfos();
  // The password is missing between mail and language, which proves that the line was printed
  // without it and not dropped as a whole.
  EXPECT_THAT(lines, Contains(HasSubstr(R"(/api/public/member/login] {"mail":"me@example.com","language":"en")")));
  EXPECT_THAT(lines, Each(Not(HasSubstr("s3cret"))));
}

TEST_F(Pipeline, AddsWhatEachKindOfRequestNeedsWithoutTouchingTheCallersObject) {
  run.device->SetClock(1608249600750);
  ApplicationController::CacheApp(Json(R"({"slug": "a", "OrganizationSlug": "o", "versionNumber": "2.0"})"), true,
                                  false);
  // One object is used for two requests. The fields added on the way must go into a copy, which
  // the count of 1 below confirms.
  const JSONObject parameters{{"n", 1}};
  for (const char* path : {"/o.a/signed/x", "/o/signed/x", "/"}) server.On(path, Success());

  Await(run, RequestHandler::Post("/signed/x", parameters));
  EXPECT_EQ(LastFields(), (Fields{{"n", "1"},
                                  {"timestamp", "1608249600750"},
                                  {"app_version", "2.0"},
                                  {"language", "en"},
                                  {"device", "android"}}));
  // Without the application's slug the path starts with the organization alone. An administrative
  // request carries the editor's device and id in place of timestamp, version and language.
  Await(run, RequestHandler::PostAsAdmin("/signed/x", parameters, {.useAppSlug = false}, nullptr, true));
  EXPECT_EQ(LastFields(), (Fields{{"n", "1"}, {"device", "editor"}, {"deviceId", "ADMIN_desktop"}}));
  Await(run, SDK::Ping());
  EXPECT_THAT(server.Paths(), ElementsAre("/o.a/signed/x", "/o/signed/x", "/"));
  EXPECT_EQ(parameters.Count(), 1);

  // An empty organization still brings its dot, while an absent one leaves it out. A full address
  // is passed through unchanged.
  EXPECT_EQ(RequestHandler::GetURL("/r", "b", "", "a"), "b/.a/r");
  EXPECT_EQ(RequestHandler::GetURL("/r", "b", std::nullopt, "a"), "b/a/r");
  EXPECT_EQ(RequestHandler::GetURL("http://h/r", "b", "o", "a"), "http://h/r");
}

TEST_F(Pipeline, OnlyAnAdministrativeWrongTokenClosesTheSession) {
  // Code 601 stands for WRONG_TOKEN. The same answer is given to both requests below, so only the
  // kind of request makes the difference.
  server.On("/api/x", Failure(601));
  OpenSession();
  EXPECT_EQ(AwaitCode(RequestHandler::Post("/x")), WRONG_TOKEN);
  EXPECT_TRUE(MemberController::IsSessionOpen());
  EXPECT_EQ(AwaitCode(RequestHandler::PostAsAdmin("/x")), WRONG_TOKEN);
  EXPECT_FALSE(MemberController::IsSessionOpen());
}

TEST_F(Pipeline, EveryBadAnswerRejects) {
  // Each answer fails at another stage: the text is no object, the text cannot be parsed, the
  // object gives no reason, or the transfer itself breaks. The 100,000 open brackets would exhaust
  // the stack of a parser that recursed without a limit.
  const std::pair<LoopbackServer::Answer, std::string> cases[] = {
      {{""}, "not a JSON object"},
      {{"<html>\xff\x01</html>"}, "not a JSON object"},
      {{"[1]"}, "not a JSON object"},
      {{"}"}, "JSON Parse"},
      {{std::string(100'000, '[')}, "JSON Parse"},
      {{"{}"}, "does not say why"},
      {{R"({"status": 0, "errors": []})"}, "does not say why"},
      {{R"({"status": 0, "errors": [3]})"}, "not a JSON object"},
      {{.body = Success().body, .manner = Manner::CutShort}, "partial"},
      {{.redirectTo = "file:///etc/hostname"}, "Unsupported protocol"},
      {{.body = Success().body, .manner = Manner::Held}, "Request timeout"},
  };
  for (const auto& [answer, message] : cases) {
    // The short timeout stays set for whatever follows, so the held answer must remain the last
    // case.
    if (answer.manner == Manner::Held) WorkspaceSettings::Instance().RequestTimeout = 1;
    server.On("/api/x", answer);
    EXPECT_THAT(AwaitError(run, RequestHandler::Post("/x")), HasSubstr(message)) << answer.body.substr(0, 40);
  }
  EXPECT_THAT(run.TakeErrors(),
              Contains("[web]: [POST][<--][" + server.Address("/api/x") + "] ERROR : Request timeout"));
}

TEST_F(Pipeline, AFailedStartRejectsAndIsTriedAgain) {
  // The stored application is not valid JSON, so the start that precedes the first request fails
  // while reading it.
  ApplicationSettings::Instance().Set("a", "}");
  ApplicationSettings::Instance().selectedApplication = "a";
  EXPECT_THAT(AwaitError(run, RequestHandler::Post("/x")), HasSubstr("JSON Parse"));
  ApplicationController::DeselectApplication();
  server.On("/api/x", Success());
  // The cause is gone, and the next request starts the services afresh instead of repeating the
  // earlier failure.
  EXPECT_TRUE(Await(run, RequestHandler::Post("/x"))->IsSuccess());
  EXPECT_TRUE(Await(run, SDK::InitServices()));
}

TEST_F(Pipeline, PullSavesTheValuesThatTheBackOfficeHolds) {
  DataSave::Set("StageId", 1);
  // Values arrive as text in their stored form, so "7" reads as a number and the quoted Ada as a
  // string. Name was not held here before and is saved all the same.
  server.On("/api/custom_user_data/get", Success(R"({"custom_user_data": {"StageId": "7", "Name": "\"Ada\""}})"));
  Await(run, DataSave::Pull());
  EXPECT_EQ(LastFields().at("containers_id"), R"(["StageId"])");
  // After a restart the values can only come from the store, not from memory.
  run.Restart();
  EXPECT_EQ(DataSave::Get<int>("StageId"), 7);
  EXPECT_EQ(DataSave::Get<std::string>("Name"), "Ada");
}

TEST_F(Pipeline, VariantsAreListedOnceAndAttachedByPlatform) {
  const std::string all = "/variants/tovrin/org-admin/gorbles/get/all",
                    version = "/variants/tovrin.ants/app-admin/app_version/";
  OpenSession();
  server.On(all, Success(R"({"gorbles": [{"gorble_id": "g", "status": 3, "git_branch": "b"}]})"));
  // Left unawaited on purpose: Init starts while this request is under way, and both must share
  // it.
  const auto first = GorbleController::GetAll();
  Await(run, GorbleController::Init());
  // The number 3 is read as READY, and an absent platform becomes NONE. The branch is read from
  // "git_branch" but printed as "git_Branch".
  EXPECT_EQ(Await(run, first).at(0)->ToString(),
            R"({"gorble_id":"g","status":"READY","platform":"NONE","git_Branch":"b","force_display":false})");
  EXPECT_EQ(GorbleController::GetAll().Result().size(), 1u);
  // An answer without a list counts as an empty list, and Refresh replaces the kept variants with
  // it.
  server.On(all, Success());
  EXPECT_THAT(Await(run, GorbleController::Refresh()), IsEmpty());

  server.On(version + "get/gorble", Success(R"({"gorble": {"status": "KILLED", "platform": "BOTH"}})"));
  server.On(version + "set/gorble", Success());
  server.On(version + "choose/gorble", Success(R"({"gorble": {"status": "sleepy"}})"));
  const auto attached = Await(run, GorbleController::GetAppGorble("ants", PLATFORM::ANDROID));
  EXPECT_EQ(std::pair(attached->Status, attached->Platform), std::pair(Gorble::STATUS::KILLED, PLATFORM::BOTH));
  EXPECT_THAT(LastFields(), IsSupersetOf({Pair("platform", "android"), Pair("entityId", "ants")}));
  Await(run, GorbleController::Set("g", "ants", PLATFORM::IOS));
  EXPECT_THAT(server.Requests().back().body, StartsWith("gorble_id=g&platform=ios&"));
  EXPECT_THAT(AwaitError(run, GorbleController::Choose("ants", PLATFORM::BOTH)), HasSubstr("sleepy"));
  // One request served GetAll and Init together, and the second came from Refresh. The GetAll in
  // between used the kept list.
  EXPECT_EQ(std::ranges::count(server.Paths(), all), 2);
}

TEST_F(Pipeline, TheWorkspaceChoosesTheAddressAndKeepsTheSymbolsInStep) {
  WorkspaceSettings& workspace = WorkspaceSettings::Get();
  SymbolsManager& symbols = SymbolsManager::Get();
  workspace.Save(Json(R"({"environment": "LOCAL", "localIP": "10.0.0.2", "customSymbols": {"A": true, "B": true}})"));
  // An unknown environment leaves LOCAL in place, and the missing localIP keeps its value, whereas
  // the symbols are replaced as a set.
  workspace.Save(Json(R"({"environment": "MOON", "customSymbols": {"B": true}})"));
  EXPECT_EQ(workspace.GetUrl(), "http://10.0.0.2:3000");
  // GetEnvironment does not follow the LOCAL just saved; its address is still that of the loopback
  // server.
  EXPECT_EQ(workspace.GetUrl(WorkspaceSettings::GetEnvironment()), server.Address());
  EXPECT_EQ(workspace.ToJSON().ToString(),
            R"({"environment":"LOCAL","requestTimeout":5000,"customSymbols":["B"],"localIP":"10.0.0.2"})");

  EXPECT_THROW(symbols.AddIndependentSymbols({"A", "A"}), std::invalid_argument);
  // Feeding the manager its own JSON must change nothing. Symbol A, dropped by the second Save,
  // stays listed but switched off.
  symbols.Init(symbols.ToJSON());
  EXPECT_EQ(symbols.ToJSON().ToString(),
            R"({"independentSymbols":{"QX_AMPLITUDE":false,"QX_KINESIS":false,"A":false,"B":true},)"
            R"("dependentSymbols":{"ENVIRONMENT":"QX_LOCAL"}})");

  // A number outside the enumeration must reject the request before an address is built from it.
  workspace.Environment = static_cast<WorkspaceSettings::ENVIRONMENT>(7);
  EXPECT_THAT(AwaitError(run, RequestHandler::Post("/x")), StartsWith("You have to specify your environment"));
}

TEST_F(Pipeline, RecordsPrintAndConvertAsTheBackOfficeExpects) {
  // Without a status the answer counts as an error. Code 712 has no name and prints as a number,
  // and its absent message prints empty but is left out of the JSON.
  const APIResponse failed(Json(R"({"errors": [{"code": 601, "message": "m"}, {"code": 712}]})"));
  EXPECT_EQ(failed.ToString(),
            "Status : ERROR\nData : {}\nErrors : [\tCode : WRONG_TOKEN\n\tMessage : m\n\tCode : 712\n\tMessage : \n]");
  EXPECT_EQ(failed.ToJSON().ToString(), R"({"data":{},"status":0,"errors":[{"code":601,"message":"m"},{"code":712}]})");
  const LoginResponse login(APIResponse(Json(R"({"status": 1, "data": {"new_user": true, "mergeFrom": "x"}})")));
  EXPECT_TRUE(login.IsSuccess() && login.IsNewUser && login.MergeFrom == "x");

  Application application;
  application.Init(Json(R"({"slug": "a", "modules": {"ads": {"on": true}}})"));
  EXPECT_EQ(application.ToString(), R"({"slug":"a","versionNumber":"1.0.0","buildNumber":0,"isArchived":false,)"
                                    R"("storeConfig":{},"modules":{"ads":{"on":true}}})");
  const auto codeOf = [&](const char* version) {
    return application.VersionNumber = version, application.GetAndroidVersionCode();
  };
  // Fewer than three parts give 0 rather than an error, while a part that is no number throws.
  EXPECT_EQ(codeOf("1.2"), 0);
  EXPECT_THROW(codeOf("1.2.x"), std::invalid_argument);
  // 9999 * 1000000 is 9,999,000,000, more than 32 bits can hold.
  EXPECT_THROW(codeOf("9999.0.0"), std::out_of_range);
}

}  // namespace
}  // namespace Tovrin
