/*
 * Drives the engine's HTTP calls from end to end against servers on the loopback interface. A test
 * registers answers by path, awaits a request through a TestRun, and checks both the reply and
 * what the server recorded. The recorded paths matter as much as the replies where a request must
 * not arrive at all. The plain HTTP tests share one fixture, while the TLS tests build their own
 * server and run.
 */
#include "host/http/curl_client.h"

#include <cstdlib>

#include "support/loopback_server.h"

using namespace engine;
using namespace testing;
using namespace std::string_literals;
using Manner = LoopbackServer::Manner;

namespace {

struct HttpTest : Test {
  HttpReply Get(const std::string& address) { return Await(run, Http::Get(address)); }

  // Members are destroyed in reverse order, so the server outlives the run and any request still
  // open in it.
  LoopbackServer server;
  TestRun run;
};

TEST_F(HttpTest, FetchesBytesThroughARedirectAndKeepsTheBodyOfAnErrorStatus) {
  // The s suffix keeps the zero byte, which a plain literal would end at: the body is 3 +
  // 3,000,000 bytes.
  const std::string bytes = "a\0b"s + std::string(3'000'000, 'x');
  server.On("/old", {.redirectTo = "/new"});
  server.On("/new", {bytes});
  server.On("/broken", {"sorry", 500});

  const HttpReply moved = Get(server.Address("/old"));
  EXPECT_FALSE(moved.Failed());
  // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes.
  EXPECT_TRUE(moved.body == bytes);

  const HttpReply broken = Get(server.Address("/broken"));
  EXPECT_THAT(broken, FieldsAre(500, "sorry", "HTTP error 500"));
  EXPECT_FALSE(broken.IsNetworkError());
}

TEST_F(HttpTest, PostsAnEncodedFormOrMultipartWhenThereIsAFile) {
  const FormField text{"a b", "1&2=é+%"};
  Await(run, Http::Send({server.Address("/"), {text, {"c", ""}}}));
  Await(run, Http::Send({server.Address("/"), {{"file", "\0\1"s, "icon.png", "image/png"}, text}}));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
  // Escapes go byte by byte: é is two bytes in UTF-8 and becomes %C3%A9, while a literal + becomes
  // %2B so that it cannot be read as a space. The empty value still sends its key, as "c=".
  EXPECT_EQ(requests[0].body, "a%20b=1%262%3D%C3%A9%2B%25&c=");
  EXPECT_THAT(requests[1].contentType, StartsWith("multipart/form-data; boundary="));
  EXPECT_THAT(requests[1].files, ElementsAre(FieldsAre("file", "\0\1"s, Optional("icon.png"s), "image/png")));
  EXPECT_THAT(requests[1].fields, ElementsAre(Pair(text.name, text.value)));
}

TEST_F(HttpTest, ASlowAnswerHoldsUpNeitherFramesNorOtherRequestsNorQuitting) {
  server.On("/slow", {.body = "late", .manner = Manner::Held});
  server.On("/quick", {"soon"});
  const auto slow = Http::Get(server.Address("/slow"));
  const auto limited = Http::Send({.address = server.Address("/slow"), .timeoutSeconds = 1});

  EXPECT_EQ(Get(server.Address("/quick")).body, "soon");
  EXPECT_EQ(Await(run, limited).error, "Request timeout");

  // The order matters: the first request is still held when its run ends, and its answer is
  // released only afterwards. The old future must then stay unsettled, while the new run gets its
  // own answer.
  run.Restart();
  server.Release();
  EXPECT_EQ(Get(server.Address("/slow")).body, "late");
  EXPECT_FALSE(slow.IsSettled());
  EXPECT_FALSE(run.Runtime().On(FrameStage::Poll).HasListeners());
}

TEST_F(HttpTest, NetworkErrorsBringNoBody) {
  run.dataFolder.Write("secret", "secret");
  // The file exists, so a refusal comes from the scheme and not from a missing file.
  const std::string secret = "file://" + run.dataFolder.Path() + "/secret";
  server.On("/cut", {.body = "0123456789", .manner = Manner::CutShort});
  server.On("/to-file", {.redirectTo = secret});
  server.On("/to-ftp", {.redirectTo = "ftp://127.0.0.1:1/"});
  server.On("/loop", {.redirectTo = "/loop"});

  const std::pair<std::string, std::string> cases[] = {
      {"https://office.INVALID/a", "Cannot resolve destination host"},
      {"http://127.0.0.1:1/", "Cannot connect to destination host"},
      {"http://", "Malformed URL"},
      {secret, "Unsupported protocol"},
      {"127.0.0.1", "Unsupported protocol"},
      {server.Address("/to-file"), "Unsupported protocol"},
      {server.Address("/to-ftp"), "Unsupported protocol"},
      {server.Address("/cut"), "partial"},
      {server.Address("/loop"), "redirects"},
  };
  // The status is 0 and the body empty even for /cut, where part of the body may have arrived
  // before the connection broke.
  for (const auto& [address, error] : cases) EXPECT_THAT(Get(address), FieldsAre(0, "", HasSubstr(error))) << address;
}

TEST_F(HttpTest, ReadsALocalFileOnlyWhenAskedTo) {
  run.dataFolder.Write("100% ant.png", "bytes");
  const std::string folder = "file:///" + run.dataFolder.Path();
  // The percent sign stands unescaped before a space, so it has to be taken literally and not as
  // the start of an escape.
  EXPECT_EQ(Await(run, Http::GetLocalFile(folder + "/100% ant.png")).body, "bytes");
  for (const std::string& address : {folder, folder + "/absent", server.Address("/")}) {
    EXPECT_TRUE(Await(run, Http::GetLocalFile(address)).IsNetworkError()) << address;
  }
}

TEST_F(HttpTest, LoopbackBypassesTheProxyAndReservedNamesNeverReachIt) {
  const LoopbackServer proxy;
  server.On("/", {"direct"});
  setenv("http_proxy", proxy.Address().c_str(), 1);
  EXPECT_EQ(Get(server.Address("/")).body, "direct");
  // A proxied request would leave the name for the proxy to resolve, so the error must arise
  // before any proxy is contacted.
  EXPECT_EQ(Get("http://office.invalid/").error, HttpReply::UnresolvedHost);
  EXPECT_THAT(proxy.Paths(), IsEmpty());
  // The environment belongs to the whole process, and later tests would inherit the proxy.
  unsetenv("http_proxy");
}

TEST(Https, RefusesACertificateThatIsNotTrusted) {
  LoopbackServer server(LoopbackServer::Security::Tls);
  TestRun run;
  EXPECT_THAT(Await(run, Http::Get(server.Address("/"))), FieldsAre(0, "", HasSubstr("certificate")));
  // The handshake fails before a request is sent, so the server has no path to record.
  EXPECT_THAT(server.Paths(), IsEmpty());
}

TEST(Https, TalksToATrustedServerButFollowsNoRedirectToPlainHttp) {
  LoopbackServer plain;
  LoopbackServer server(LoopbackServer::Security::Tls);
  server.On("/", {"hello"});
  server.On("/down", {.redirectTo = plain.Address("/")});
  // Swaps in a client that accepts this server's own certificate, which the default one refuses in
  // the test above.
  const auto trusting = [&](Host& host) { host.http = std::make_shared<host::CurlClient>(server.CertificateFile()); };
  TestRun run({}, {.adjustHost = trusting});

  EXPECT_EQ(Await(run, Http::Get(server.Address("/"))).body, "hello");
  EXPECT_TRUE(Await(run, Http::Get(server.Address("/down"))).IsNetworkError());
  // A failed reply alone could also come from a redirect that was followed and then rejected; the
  // empty list shows that nothing was asked over plain HTTP.
  EXPECT_THAT(plain.Paths(), IsEmpty());
}

}  // namespace
