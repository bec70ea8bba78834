/*
 * Checks the layer that sends single HTTP requests: how parameters become form fields, which
 * failures reject a promise, how files are attached, and how secrets are kept out of printed JSON.
 * Most tests send to the loopback server and compare what arrived with what the promise delivered;
 * the query and secrets tests need no server.
 */
#include "data/web/web_request.h"

#include <thread>

#include "data/back_office.h"
#include "data/web/secrets.h"

namespace Tovrin {
namespace {

using WebRequestTest = BackOffice;

TEST_F(WebRequestTest, PostsMembersAsFieldsAndFillsAnEmptyForm) {
  server.On("/", {"[1]"});
  const JSONObject parameters{{"a", 1}, {"b", "x"}, {"c", JSONObject{{"d", true}}}};
  EXPECT_EQ(Await(run, WebRequest::PostRequest(server.Address("/"), parameters)).ToString(), "[1]");
  EXPECT_EQ(LastFields(), (Fields{{"a", "1"}, {"b", "x"}, {"c", R"({"d":true})"}}));

  const JSONObject empty;
  engine::Promise<JSONNode> fromThread;
  // The join ensures that the promise has been assigned before this thread waits for it.
  std::thread([&] { fromThread = WebRequest::PostRequest(server.Address("/"), empty); }).join();
  Await(run, fromThread);
  EXPECT_EQ(server.Requests().back().body, "Fill=Empty");
  // The filler goes into the caller's own object, const or not, so an empty object is no longer
  // empty after the call.
  EXPECT_TRUE(empty.Has("Fill"));
}

TEST_F(WebRequestTest, OnlyAGetResolvesOnAnErrorStatusAndOnlyTheJSONDownloadRequiresJSON) {
  server.On("/", {R"({"why": "broken"})", 500});
  server.On("/text", {"plain words"});
  server.On("/list", {"[1]"});
  const std::string broken = server.Address("/"), text = server.Address("/text");

  EXPECT_EQ(Await(run, WebRequest::GetRequest(broken))["why"].Value(), "broken");
  EXPECT_EQ(AwaitError(run, WebRequest::PostRequest(broken, nullptr)), "HTTP error 500");
  EXPECT_EQ(AwaitError(run, WebRequest::DownloadJSON(broken)), "HTTP error 500");
  EXPECT_EQ(AwaitError(run, WebRequest::GetRequest("https://nowhere.invalid/")), "Cannot resolve destination host");

  EXPECT_EQ(Await(run, WebRequest::DownloadTextFile(text)), "plain words");
  EXPECT_EQ(Await(run, WebRequest::PostForm(text, nullptr)), "plain words");
  EXPECT_EQ(AwaitError(run, WebRequest::DownloadJSON(text)), "Can't parse content at url : " + text);
  // Valid JSON that is no object resolves to a null-like value, whereas text that is no JSON
  // rejects, as above.
  EXPECT_TRUE(Await(run, WebRequest::DownloadJSON(server.Address("/list"))).IsNullLike());
  EXPECT_TRUE(Await(run, WebRequest::GetRequest(text)).IsNullLike());
  EXPECT_TRUE(Await(run, WebRequest::PostRequest(text, nullptr)).IsNullLike());
}

TEST_F(WebRequestTest, AFileTakesItsNameAndTypeFromItsPathAndMustBeReadable) {
  // The dot in the folder's name must not be taken for the start of the extension.
  run.dataFolder.Write("a.b/table.json", "[]");
  const FormFile file(run.dataFolder.Path() + "/a.b/table.json");
  EXPECT_EQ(file.Name + " " + file.MimeType, "table.json text/json");
  EXPECT_THAT(file.Bytes, Optional(ElementsAre('[', ']')));
  // A name given explicitly decides the type, not the path; an ending without a known type gives
  // an empty one.
  EXPECT_EQ(FormFile(file.Path, "x.assetbundle").MimeType, "text");
  EXPECT_EQ(FormFile(file.Path, "x.txt").MimeType, "");

  // Building the form file does not fail. The request rejects later, and nothing is sent.
  const auto missing = std::make_shared<FormFile>(file.Path + ".gone");
  EXPECT_THAT(AwaitError(run, WebRequest::PostRequest(server.Address("/"), nullptr, 5, missing)),
              StartsWith("Cannot read"));
  EXPECT_THAT(server.Paths(), IsEmpty());
}

TEST(WebRequest, BuildsAQueryWithoutEscaping) {
  const JSONObject query{{"a", "1"}, {"b", "x y&"}};
  // The & inside a value stays as it is, so callers must escape values themselves.
  EXPECT_EQ(WebRequest::BuildQueryString("http://h/p", query), "http://h/p?a=1&b=x y&");
  EXPECT_EQ(WebRequest::BuildQueryString("http://h/p?q", query), "http://h/p?q&a=1&b=x y&");
  EXPECT_EQ(WebRequest::BuildQueryString("http://h/p", {}), "http://h/p?");
}

TEST(Secrets, AreLeftOutAtAnyDepthAndInsideTexts) {
  const JSONObject json{{"token", "a"},
                        {"list", JSONArray{JSONObject{{"password", "b"}, {"kept", "a token of thanks"}}}},
                        {"saved", R"({"androidKeystorePassword" : "c"})"}};
  // The member's name decides, not its value. A text that contains a secret is hidden whole.
  EXPECT_EQ(Secrets::PrintWithout(json), R"json({"list":[{"kept":"a token of thanks"}],"saved":"(hidden)"})json");
  EXPECT_TRUE(json.Has("token"));
  EXPECT_TRUE(Secrets::MayHoldOne(JSONNode(R"({"token":"a"})").ToString()));
  EXPECT_TRUE(Secrets::MayHoldOne("{token: a}"));
}

}  // namespace
}  // namespace Tovrin
