/*
 * Runs the HTTP clients against a server on the loopback address that can go away, come back, hang
 * or speak TLS. Requests return futures, so get() waits for the answer or rethrows its error,
 * while telemetry is sent in the background and is awaited with Eventually. Connect makes the
 * environment ready before it signs in, and the telemetry tests start with it.
 */
#include "platform/backend/HttpBackendClient.h"

#include "platform/web/HttpWebRequests.h"
#include "support/LoopbackBackend.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <openssl/pem.h>

namespace cinderline {
namespace {

using namespace testing;

HttpBackendClient ClientOf(std::string endpoint, std::filesystem::path certificateFile = {}) {
    // The callback takes any arguments and ignores them. An empty certificate path means that no
    // extra certificate is given to the client.
    return {{.SecretKey = LoopbackBackend::Secret, .Endpoint = std::move(endpoint)},
            std::move(certificateFile),
            [](auto...) {}};
}

void Connect(BackendClient& client) {
    ASSERT_EQ(client.RequestEnvironment().get(), EnvironmentStatus::Ready);
    client.SignInByDevice("device").get();
}

/// A TLS server with a fresh certificate of its own making, which it leaves in `certificateFile`.
std::unique_ptr<httplib::Server> SelfSignedServer(const std::filesystem::path& certificateFile) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed. The name
    // still belongs to the certificate and must not be freed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from one hour ago to one hour ahead, so a small clock difference does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::shared_ptr<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(HttpBackendClient, LosesNothingAndKeepsTheOrderWhenTheServerGoesAwayAndComesBack) {
    LoopbackBackend server;
    HttpBackendClient client = ClientOf(server.Endpoint());
    std::vector<nlohmann::json> sent;
    const auto send = [&](int count) {
        // The size is read before the element is added, so the numbers start at 0 and equal the
        // positions in sent. A lost or swapped event therefore shows in the comparison.
        while (count-- > 0)
            client.AddTelemetryEvent(sent.emplace_back(nlohmann::json{{"number", sent.size()}}).dump(2));
    };

    Connect(client);
    send(3);
    // A request is taken up only between batches, so by its answer the client has seen the last one accepted.
    ASSERT_TRUE(Eventually([&] { return server.Events() == sent; }));
    client.RequestEnvironment().get();

    server.GoAway();
    // Queued while the server is away, after the three already delivered, which makes 123 in all.
    send(120);
    ASSERT_TRUE(Eventually([&] { return client.State() == BackendState::Offline; }));
    EXPECT_THROW(client.SignInByDevice("device").get(), BackendError);

    server.ComeBack();
    const int batchesBefore = server.Batches;
    EXPECT_EQ(client.SignInByDevice("device").get(), "session-2");
    // Waits for at least the full count, so that a repeated event ends the wait and fails the
    // exact comparison below.
    ASSERT_TRUE(Eventually([&] { return server.Events().size() >= sent.size(); }));
    EXPECT_EQ(server.Events(), sent);
    // The 120 waiting events arrive in three batches, not one request each.
    EXPECT_EQ(server.Batches - batchesBefore, 3);
}

TEST(HttpBackendClient, EndsWithoutWaitingForAServerThatHangs) {
    LoopbackBackend server;
    server.Hangs = true;
    {
        // The inner block destroys the client while the server still hangs, so its destructor is
        // tested too.
        HttpBackendClient client = ClientOf(server.Endpoint());
        Connect(client);
        client.AddTelemetryEvent("{}");
        // One batch has reached the server and is unanswered, so Dispose has to end with a request
        // under way.
        ASSERT_TRUE(Eventually([&] { return server.Batches == 1; }));
        client.Dispose().get();
        EXPECT_THROW(client.SignInByDevice("device").get(), BackendError);
    }
    EXPECT_THAT(server.Events(), IsEmpty());
}

TEST(HttpBackendClient, RefusesACertificateThatItWasNotToldToTrust) {
    const TempDir folder;
    const auto certificate = folder.Path() / "server.pem";
    const LoopbackBackend server(SelfSignedServer(certificate));

    // The same server is refused without its certificate file and accepted with it, so the refusal
    // is due to the trust alone.
    EXPECT_THAT([&] { ClientOf(server.Endpoint("https")).RequestEnvironment().get(); },
                ThrowsMessage<BackendError>(HasSubstr("certificate")));
    EXPECT_EQ(ClientOf(server.Endpoint("https"), certificate).RequestEnvironment().get(), EnvironmentStatus::Ready);
}

TEST(HttpWebRequests, AnswersWithTheTextOrAnError) {
    auto echo = std::make_unique<httplib::Server>();
    echo->Get("/address", [](const auto& request, auto& answer) { answer.body = request.remote_addr; });
    const LoopbackBackend server(std::move(echo));
    HttpWebRequests web({});

    EXPECT_EQ(web.Get(server.Endpoint() + "/address").get(), "127.0.0.1");
    EXPECT_THROW(web.Get(server.Endpoint() + "/missing").get(), WebRequestError);
    // A scheme other than HTTP ends in the same error type, not in the contents of a local file.
    EXPECT_THROW(web.Get("file:///etc/hostname").get(), WebRequestError);
}

} // namespace
} // namespace cinderline
