/*
 * Serves HTTP or HTTPS from inside the test's process. The constructor binds a free port and
 * starts the listener thread; for each request, Describe translates it, Serve records it and picks
 * the answer, and Write sends that. The test and the server's threads share the handlers, the
 * record and the release flag in Inside, all guarded by one mutex. WaitForNetwork steps a run
 * while real time passes for such traffic.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* Loopback = "127.0.0.1";

// Makes a new key and certificate for each server, and writes the certificate, without the key, to
// the file so that a test can hand it to a client.
std::unique_ptr<httplib::Server> SelfSignedServer(const std::string& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509* cert = certificate.get();
  X509_set_version(cert, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // The validity reaches an hour to either side of now.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Loopback), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509_set_pubkey(cert, key.get());
  // Signing comes last, since the signature covers every field set above.
  X509_sign(cert, key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), cert);
  return std::make_unique<httplib::SSLServer>(cert, key.get());
}

// A name that occurs twice in the parameters keeps its first value, because the map ignores later
// ones. A multipart text part, in contrast, overwrites what is there.
LoopbackServer::Request Describe(const httplib::Request& wire) {
  LoopbackServer::Request request{wire.method,
                                  wire.path,
                                  wire.get_header_value("Content-Type"),
                                  wire.body,
                                  {wire.params.begin(), wire.params.end()},
                                  {}};
  for (const auto& [name, part] : wire.files) {
    if (part.filename.empty()) {
      request.fields[name] = part.content;
    } else {
      request.files.push_back({name, part.content, part.filename, part.content_type});
    }
  }
  return request;
}

void Write(const LoopbackServer::Answer& answer, httplib::Response& wire) {
  wire.status = answer.status;
  // A redirect wins over body and manner, and set_redirect puts its own 302 in place of the status
  // set above.
  if (!answer.redirectTo.empty()) return wire.set_redirect(answer.redirectTo);
  if (answer.manner != LoopbackServer::Manner::CutShort)
    return wire.set_content(answer.body, "application/octet-stream");
  // Announces the full length but sends half: of 10 bytes the client gets 5. Returning false then
  // makes the server drop the connection.
  wire.set_content_provider(answer.body.size(), "application/octet-stream",
                            [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                              sink.write(body.data(), body.size() / 2);
                              return false;
                            });
}

}  // namespace

struct LoopbackServer::Inside {
  // The handler runs with the mutex held, so it must not call On, OnEach, Release, Requests or
  // Paths, which would lock it again.
  void Serve(Request request, httplib::Response& wire) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const auto handler = handlers.find(request.path);
    const Answer answer = handler == handlers.end() ? Answer{.status = 404} : handler->second(request);
    // Waiting gives the mutex up, so other requests are served meanwhile. The request is already
    // recorded, so a test can see it arrive before it calls Release.
    if (answer.manner == Manner::Held) onRelease.wait(lock, [this] { return released; });
    Write(answer, wire);
  }

  TemporaryFolder folder;
  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread listener;

  std::mutex mutex;
  std::condition_variable onRelease;
  bool released = false;
  std::map<std::string, std::function<Answer(const Request&)>> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : _inside(std::make_unique<Inside>()) {
  // Writing to a connection that the client has closed would otherwise end the whole test process.
  // The setting holds for the process, not just this server.
  std::signal(SIGPIPE, SIG_IGN);
  const bool tls = security == Security::Tls;
  _inside->server = tls ? SelfSignedServer(CertificateFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *_inside->server;
  // A connection that is kept open would hold up the server's end.
  server.set_keep_alive_max_count(1);
  server.Get(".*",
             [this](const httplib::Request& wire, httplib::Response& out) { _inside->Serve(Describe(wire), out); });
  // Read by hand, because the server's own reading refuses an encoded form of more than a few kilobytes.
  server.Post(".*", [this](httplib::Request wire, httplib::Response& out, const httplib::ContentReader& read) {
    // Where the next bytes go: the body at first, then the content of the part begun last. The
    // pointer stays valid as parts are added, because a multimap doesn't move its elements.
    std::string* content = &wire.body;
    const auto append = [&](const char* bytes, std::size_t count) { return content->append(bytes, count), true; };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
      return content = &wire.files.emplace(part.name, part)->second.content, true;
    };
    wire.is_multipart_form_data() ? read(beginPart, append) : read(append);
    // Runs whatever the content type, so a JSON body also leaves an entry among the fields. With a
    // multipart form the body is empty and adds nothing.
    httplib::detail::parse_query_text(wire.body, wire.params);
    _inside->Serve(Describe(wire), out);
  });

  const int port = server.bind_to_any_port(Loopback);
  // Thrown before the listener starts, so no running thread is left behind.
  if (port < 0) throw std::runtime_error("The loopback server gets no port");
  _inside->address = (tls ? "https://" : "http://") + std::string(Loopback) + ":" + std::to_string(port);
  _inside->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Has to come first: a held answer would keep its server thread waiting, and the join would not
  // return.
  Release();
  _inside->server->stop();
  _inside->listener.join();
}

std::string LoopbackServer::Address(std::string_view path) const { return _inside->address + std::string(path); }

std::string LoopbackServer::CertificateFile() const { return _inside->folder.Path() + "/certificate.pem"; }

void LoopbackServer::On(const std::string& path, Answer answer) {
  OnEach(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void LoopbackServer::OnEach(const std::string& path, std::function<Answer(const Request&)> handler) {
  const std::scoped_lock lock(_inside->mutex);
  _inside->handlers[path] = std::move(handler);
}

void LoopbackServer::Release() {
  const std::scoped_lock lock(_inside->mutex);
  _inside->released = true;
  _inside->onRelease.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  // Hands out a copy, so the caller can go through it while more requests arrive.
  const std::scoped_lock lock(_inside->mutex);
  return _inside->requests;
}

std::vector<std::string> LoopbackServer::Paths() const {
  std::vector<std::string> paths;
  for (const Request& request : Requests()) paths.push_back(request.path);
  return paths;
}

bool WaitForNetwork(TestRun& run, const std::function<bool()>& done) {
  // Measured in real time, because each step moves the simulated clock by a sixtieth of a second
  // while only about a millisecond passes here.
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    run.Step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}
