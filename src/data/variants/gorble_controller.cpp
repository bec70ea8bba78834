/*
 * Asks the app-variant service for variants and keeps the organisation's list in one shared state.
 * Each request passes through Post, which puts the service's address before the route; those for a
 * single application first get a prefix from PostForApp. Only FetchAll writes the stored list, and
 * the calls for a single application leave it as it is.
 */
#include "data/variants/gorble_controller.h"

#include "data/api/request_handler.h"
#include "engine/platform/settings.h"
#include "framework/json/json_extensions.h"
#include "framework/text/letter_case.h"

using namespace engine;

namespace Tovrin {
namespace {

using Tools::Extensions::JSONExtensions::ConvertInto;

struct Variants {
  GorbleController::List gorbles;
  bool isInitialized = false;
  std::optional<Promise<>> initPromise;
};

ReplyPromise Post(const std::string& route, const JSONObject& parameters) {
  return RequestHandler::PostAsAdmin(GorbleController::BASE_URL() + route, parameters);
}

// An appSlug of "demo" and a route of "/x" ask for "/tovrin.demo/x" under the service's address.
ReplyPromise PostForApp(const std::string& appSlug, const std::string& route, const JSONObject& parameters) {
  return Post("/tovrin." + appSlug + route, parameters);
}

std::string ParameterOf(PLATFORM platform) { return ToLower(NameOf(platform)); }

std::shared_ptr<Gorble> GorbleIn(const std::shared_ptr<APIResponse>& reply) {
  return ConvertInto<Gorble>(reply->Data["gorble"].AsObject());
}

// The assignment both stores the list and passes it on. A failed request skips this step, so the
// former list stays.
Promise<GorbleController::List> FetchAll() {
  return Post("/tovrin/org-admin/gorbles/get/all", nullptr).Then([](const std::shared_ptr<APIResponse>& reply) {
    return State<Variants>().gorbles = ConvertInto<GetAllGorblesData>(reply->Data)->Gorbles;
  });
}

}  // namespace

std::string GorbleController::BASE_URL() { return Setting<std::string>("backOffice.variantService"); }

bool GorbleController::IsInitialized() { return State<Variants>().isInitialized; }

const GorbleController::List& GorbleController::Gorbles() { return State<Variants>().gorbles; }

Promise<> GorbleController::Init() {
  Variants& variants = State<Variants>();
  // The promise is kept from the first call on, so callers that come while the request runs share
  // it instead of sending another.
  if (!variants.initPromise) {
    variants.initPromise = FetchAll().Then([](const List&) { State<Variants>().isInitialized = true; });
  }
  return *variants.initPromise;
}

Promise<GorbleController::List> GorbleController::GetAll(bool force) {
  // Init stores its promise before it returns, so the nested call takes the other branch and
  // cannot start over. If Init fails, this call rejects with it.
  if (!State<Variants>().initPromise) return Init().Then([force] { return GetAll(force); });
  return IsInitialized() && !force ? Promise<List>::Resolved(Gorbles()) : FetchAll();
}

Promise<std::shared_ptr<Gorble>> GorbleController::GetAppGorble(const std::string& appSlug, PLATFORM platform) {
  return PostForApp(appSlug, "/app-admin/app_version/get/gorble",
                    {{"platform", ParameterOf(platform)}, {"entityId", appSlug}})
      .Then(GorbleIn);
}

ReplyPromise GorbleController::Set(const std::string& gorbleId, const std::string& appSlug, PLATFORM platform) {
  return PostForApp(appSlug, "/app-admin/app_version/set/gorble",
                    {{"gorble_id", gorbleId}, {"platform", ParameterOf(platform)}});
}

Promise<std::shared_ptr<Gorble>> GorbleController::Choose(const std::string& appSlug, PLATFORM platform) {
  return PostForApp(appSlug, "/app-admin/app_version/choose/gorble", {{"platform", ParameterOf(platform)}})
      .Then(GorbleIn);
}

}  // namespace Tovrin
