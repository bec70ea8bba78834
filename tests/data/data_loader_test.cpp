/*
 * Checks where DataLoader takes its answer from (static data, the cache or the network) and how
 * RequestsPool keeps requests for later. The loading tests compare the immediate result with what
 * the cache holds once the server has replied. The pool tests put requests in the stored pool, or
 * let them fail, then follow the order in which the server receives them. Cache, pool and session
 * are shared, so the order of steps within a test matters.
 */
#include "data/loader/data_loader.h"

#include "data/api/request_handler.h"
#include "data/back_office.h"
#include "data/loader/requests_pool.h"
#include "framework/singletons/velto_static_data.h"

namespace Tovrin {
namespace {

/// Counts the updates that it has had.
struct Item : JSONBasedClass {
  void Init(const JSONObject& json) override { id = json["id"].Value(), updates = json["updates"].ToInt(); }
  JSONObject ToJSON() const override { return {{"id", id}, {"updates", updates}}; }
  // The id alone decides identity, so a reloaded item is matched with the cached one. The cast
  // needs other to be an Item.
  bool IsSame(const JSONBasedClass& other) const override { return id == static_cast<const Item&>(other).id; }
  // Ignores the new content and reports a change, since the incremented count is not zero.
  bool Update(const JSONBasedClass&) override { return ++updates; }

  std::string id;
  int updates = 0;
};

// Writes each id followed by one plus sign per update: "b+c" is b updated once, then a new c.
std::string Names(const RecordList<Item>& items) {
  std::string names;
  for (const auto& item : items) names += item->id + std::string(item->updates, '+');
  return names;
}

class Loader : public BackOffice {
protected:
  // Waits for the network until the cached list reads as expected. A missing or expired list
  // counts as empty.
  bool CacheBecomes(const std::string& names) {
    return WaitForNetwork(
        run, [&] { return Names(DataCache::GetList<Item>("items").value_or(RecordList<Item>())) == names; });
  }
  // Writes the pool directly to its cache key, as if an earlier run had left it there.
  static void Store(const RecordList<APIRequest>& pooled) {
    DataCache::CacheList(RequestsPool::CACHE_KEY, pooled, DataCache::Forever, TIME_UNIT::Milliseconds);
  }
  static std::shared_ptr<APIRequest> Pooled(const std::string& route) {
    return std::make_shared<APIRequest>(route, nullptr, true);
  }
  static std::string PoolText() { return DataCache::GetJSONArray(RequestsPool::CACHE_KEY).ToString(); }

  DataRequest request{
      .route = "/public/items", .dataKey = "items", .cacheKey = "items", .pathInStreamingAssets = "shipped"};
};

// With no session open, a route that is not public is refused before anything is sent. Such a
// refusal is not kept for a retry, even with poolRequest set.
TEST_F(Loader, TheOfflineRuleRefusesAtOnceAndPoolsNothing) {
  request = {.route = "/items", .poolRequest = true};
  EXPECT_EQ(engine::MessageOf(DataLoader::GetOne<Item>(request).Error()), "OFFLINE SELECTED");
  EXPECT_EQ(engine::MessageOf(DataLoader::GetMap<Item>(request).Error()), "SETUP NO INTERNET");
  EXPECT_FALSE(DataCache::HasDataKey(RequestsPool::CACHE_KEY));
}

TEST_F(Loader, StaticDataThenTheCacheThenTheStaleCacheAnswerAtOnce) {
  VeltoStaticData::Instance().Set("shipped", R"([{"id": "s"}])");
  server.On("/api/public/items", Success(R"({"items": [{"id": "a"}, {"id": "b"}]})"));
  // Static data answers at once, and the server's reply goes into the cache behind it.
  EXPECT_EQ(Names(DataLoader::GetList<Item>(request).Result()), "s");
  EXPECT_TRUE(CacheBecomes("ab"));

  // The static data is gone after the restart, so the cached list answers, without a request.
  run.Restart();
  EXPECT_EQ(Names(DataLoader::GetList<Item>(request).Result()), "ab");
  EXPECT_EQ(DataLoader::GetJSONArray(request).Result().Count(), 2);

  // Three hours later the list is stale: it still answers "ab" at once, and a refresh follows. In
  // the refresh a disappears, b is updated and c is new, giving "b+c". Both fresh reads sent
  // nothing, so the server has seen two requests.
  run.device->AdvanceClock(3 * 3600);
  server.On("/api/public/items", Success(R"({"items": [{"id": "b"}, {"id": "c"}]})"));
  EXPECT_EQ(Names(DataLoader::GetList<Item>(request).Result()), "ab");
  EXPECT_TRUE(CacheBecomes("b+c"));
  EXPECT_EQ(server.Paths().size(), 2u);
}

TEST_F(Loader, OnlyAnAdministrativeRequestCanForceTheNetworkAndABadAnswerKeepsTheCache) {
  DataCache::CacheJSONArray("items", {JSONObject{{"id", "old"}}}, 1, TIME_UNIT::Days);
  // Without adminUse, forceReset has no effect and the cached item answers.
  request.forceReset = true;
  EXPECT_EQ(Names(DataLoader::GetList<Item>(request).Result()), "old");

  OpenSession();
  request.adminUse = true;
  // The number 3 is neither a list nor an object, so both calls fail, and the cached "old" must
  // outlive them.
  server.On("/api/public/items", Success(R"({"items": 3})"));
  EXPECT_THAT(AwaitError(run, DataLoader::GetList<Item>(request)), HasSubstr("does not hold"));
  EXPECT_THAT(AwaitError(run, DataLoader::GetOne<Item>(request)), HasSubstr("does not hold"));
  EXPECT_TRUE(CacheBecomes("old"));
  server.On("/api/public/items", Success(R"({"items": {"id": "one"}})"));
  EXPECT_EQ(Await(run, DataLoader::GetOne<Item>(request))->id, "one");
  request.dataKey = "";
  EXPECT_EQ(AwaitError(run, DataLoader::GetJSONArray(request)), "dataKey should be defined");
}

TEST_F(Loader, AStaleMapDoesNotAnswer) {
  server.On("/api/public/items", Success(R"({"items": {"k": {"id": "a"}}})"));
  EXPECT_EQ(Await(run, DataLoader::GetMap<Item>(request))["k"]->id, "a");
  // A valid cached map resolves at once; after three hours it does not, unlike a stale list, and
  // the caller waits for the network.
  EXPECT_TRUE(DataLoader::GetMap<Item>(request).IsResolved());
  run.device->AdvanceClock(3 * 3600);
  request.nbCacheTime = 0;
  const auto expiredAtOnce = DataLoader::GetMap<Item>(request);
  EXPECT_FALSE(expiredAtOnce.IsSettled());
  // A lifetime of 0 leaves nothing valid to read back: the fresh map answers.
  EXPECT_THAT(Await(run, expiredAtOnce).Keys(), ElementsAre("k"));
  // Static data takes precedence here too and answers without waiting.
  VeltoStaticData::Instance().Set("shipped", R"({"s": {}})");
  EXPECT_THAT(DataLoader::GetMap<Item>(request).Result().Keys(), ElementsAre("s"));
}

TEST_F(Loader, RequestsThatFindNoHostAreReplayedAfterARestartWithoutTheOldToken) {
  // Empty settings leave no host to resolve, so both requests fail and go into the pool.
  RestartWith("{}");
  OpenSession();
  const DataRequest admin{.route = "/admin/first", .parameters = {{"n", 1}}, .adminUse = true, .poolRequest = true};
  const DataRequest open{.route = "/public/second", .parameters = {{"n", 2}}, .poolRequest = true};
  EXPECT_EQ(AwaitError(run, DataLoader::GetOne<Item>(admin)), "Cannot resolve destination host");
  EXPECT_EQ(AwaitError(run, DataLoader::GetOne<Item>(open)), "Cannot resolve destination host");
  EXPECT_EQ(run.TakeErrors().size(), 2u);

  RestartWith(Settings());
  // The pool survives the restart in its order of arrival. The old session's token is not part of
  // what is stored.
  EXPECT_EQ(PoolText(), R"([{"route":"/admin/first","parameters":{"n":1},"useAppSlug":true},)"
                        R"({"route":"/public/second","parameters":{"n":2},"useAppSlug":true}])");
  // The replay uses the session open at that time, hence token "new" in the first request.
  MemberController::Session().Open({{"token", "new"}});
  for (const char* path : {"/api/admin/first", "/api/public/second", "/api/public/third"}) server.On(path, Success());
  // One new request sets off the replay and goes out after both pooled ones, so older work reaches
  // the server first.
  Await(run, DataLoader::GetOne<Item>({.route = "/public/third", .poolRequest = true}));
  EXPECT_THAT(server.Paths(), ElementsAre("/api/admin/first", "/api/public/second", "/api/public/third"));
  EXPECT_THAT(server.Requests()[0].fields, IsSupersetOf({Pair("n", "1"), Pair("token", "new")}));
  EXPECT_EQ(PoolText(), "[]");
}

TEST_F(Loader, APooledRequestWithASecretIsReplayedButNeverStored) {
  RequestsPool pool;
  // The secret is found although it sits in an object inside an array. A push_token is not treated
  // as one, so the plain request is stored.
  pool.AddRequest({"/public/secret", {{"keys", JSONArray{JSONObject{{"password", "s3cret"}}}}}, true});
  pool.AddRequest({"/public/plain", {{"push_token", "p"}}, true});
  EXPECT_EQ(PoolText(), R"([{"route":"/public/plain","parameters":{"push_token":"p"},"useAppSlug":true}])");

  for (const char* path : {"/api/public/secret", "/api/public/plain"}) server.On(path, Success());
  // The same pool object still has the secret request in memory and sends it first, with its
  // password.
  EXPECT_TRUE(Await(run, pool.Flush(false)));
  ASSERT_THAT(server.Paths(), ElementsAre("/api/public/secret", "/api/public/plain"));
  EXPECT_THAT(server.Requests()[0].fields.at("keys"), HasSubstr("s3cret"));
}

TEST_F(Loader, OverlappingFlushesSendEachRequestOnceAndStopAtARealFailure) {
  // The first one is not public, so sending it starts the client, which flushes in its turn.
  Store({Pooled("/plain"), Pooled("/admin/done"), Pooled("/admin/denied"), Pooled("/admin/last")});
  OpenSession();
  server.On("/api/plain", Success());
  // Code 702 counts as done: the request leaves the pool and the flush goes on. Code 500 stops it,
  // so the denied request and the one behind it stay for later.
  server.On("/api/admin/done", Failure(702));
  server.On("/api/admin/denied", Failure(500));

  // Both calls share one pass over the pool: each path is seen once and both promises get the same
  // error.
  const auto first = DataLoader::FlushRequestsPool(), second = DataLoader::FlushRequestsPool();
  EXPECT_EQ(AwaitCode(first), ERROR_STATUS::ACCESS_DENIED);
  EXPECT_EQ(AwaitCode(second), ERROR_STATUS::ACCESS_DENIED);
  EXPECT_THAT(server.Paths(), ElementsAre("/api/plain", "/api/admin/done", "/api/admin/denied"));
  EXPECT_THAT(PoolText(), MatchesRegex(R"(.."route":"/admin/denied".*/admin/last.*)"));

  // Once logged out, the flush settles at once and drops the two admin requests that were left.
  MemberController::LogOut();
  EXPECT_TRUE(DataLoader::FlushRequestsPool().Result());
  EXPECT_EQ(PoolText(), "[]");
}

TEST_F(Loader, OnlyRequestsThatNeedAnAccountWaitForTheStartsFlush) {
  Store({Pooled("/pooled")});
  // Holding this reply keeps the starting flush unfinished: the public request completes
  // meanwhile, and the private one must not have been sent.
  server.On("/api/pooled", {.body = Failure(500).body, .manner = LoopbackServer::Manner::Held});
  server.On("/api/private", Success());
  server.On("/api/public", Success());

  const auto waiting = RequestHandler::Post("/private");
  Await(run, RequestHandler::Post("/public"));
  EXPECT_THAT(server.Paths(), Not(Contains("/api/private")));
  LogEverything();
  // The released reply fails the flush. That is logged as information, the waiting request goes
  // ahead all the same, and the pooled one is kept.
  server.Release();
  EXPECT_TRUE(Await(run, waiting)->IsSuccess());
  EXPECT_THAT(run.TakeInfos(), IsSupersetOf({"[velto]: Failed to flush the requests queue", "[velto]: refused"}));
  EXPECT_THAT(PoolText(), HasSubstr("/pooled"));
}

}  // namespace
}  // namespace Tovrin
