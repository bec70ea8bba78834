/*
 * Gives the data tests a fixture with a loopback server and a run whose settings point at it. A
 * test sets answers with server.On, built by Success or Failure, makes its requests, then looks at
 * what the server received.
 */
#pragma once

#include "data/api/tovrin_error.h"
#include "data/members/member_controller.h"
#include "data/module.h"
#include "framework/log/console_tag_enabler_object.h"
#include "framework/log/velto_log.h"
#include "framework/module.h"
#include "host/http/curl_client.h"
#include "support/loopback_server.h"

namespace Tovrin {

using namespace testing;
using Fields = std::map<std::string, std::string>;

/// A run whose back office, variant service and log service are one trusted https server on loopback.
class BackOffice : public Test {
protected:
  // The data is pasted in unquoted, so it has to be valid JSON text.
  static LoopbackServer::Answer Success(const std::string& data = "{}") {
    return {R"({"status": 1, "data": )" + data + "}"};
  }
  static LoopbackServer::Answer Failure(int code) {
    return {R"({"status": 0, "errors": [{"code": )" + std::to_string(code) + R"(, "message": "refused"}]})"};
  }

  std::string Settings(const std::string& installMode = "Store") const {
    // The host setting goes without its scheme: std::size counts the closing null of the literal,
    // so 9 - 1 = 8 characters are cut. The two other services take full addresses.
    const JSONObject services{{"host", server.Address().substr(std::size("https://") - 1)},
                              {"variantService", server.Address("/variants")},
                              {"logService", server.Address("/logs")}};
    return JSONObject{{"backOffice", services}, {"application", JSONObject{{"installMode", installMode}}}}.ToString();
  }
  // Writes the new settings while restarting, so the next run starts with them.
  void RestartWith(const std::string& settings) {
    run.Restart([&] { run.dataFolder.Write("settings.json", settings); });
  }

  static void OpenSession() { MemberController::Session().Open({{"token", "s3cret-token"}}); }
  static void LogEverything() { VeltoLog::consoleTagEnablerObject().SetAllTags(true); }

  template <class T>
  std::optional<ERROR_STATUS> AwaitCode(const engine::Promise<T>& promise) {
    // Error() is read after this wait, once the promise has failed.
    AwaitError(run, promise);
    return TovrinError::CodeOf(promise.Error());
  }
  Fields LastFields() const { return server.Requests().back().fields; }

  // Must stay declared before run, whose initialiser already asks the server for its address and
  // certificate file. It is also destroyed after run for the same reason.
  LoopbackServer server{LoopbackServer::Security::Tls};
  TestRun run{{modules::Framework, modules::Data}, {Settings(), [this](engine::Host& host) {
                                                      host.http =
                                                          std::make_shared<host::CurlClient>(server.CertificateFile());
                                                    }}};
};

}  // namespace Tovrin
