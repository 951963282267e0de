// The wiring of every platform service for the embedded backend, with the shipped content.

#include <gtest/gtest.h>

#include "platform/backend_services.h"
#include "platform/report_services.h"
#include "platform/services.h"
#include "platform/simulated_adverts.h"
#include "platform/simulated_store.h"
#include "support/frames.h"
#include "support/server_process.h"

namespace {

using namespace platform;

// Creates the complete set of platform services from the content in the source tree and a
// temporary data folder, and checks what starts and what is refused. Options chooses the backend:
// without an address the embedded one is used, with a URL a remote one. Requests answer through
// callbacks, so the first test starts several, plays the dispatcher until idle and only then looks
// at the results.
class ServicesWiring : public testing::Test {
protected:
    ServicesOptions Options(std::string backend = {}) const {
        return {_folder.Path(), std::filesystem::path(VELORIA_SOURCE_DIR) / "content", std::move(backend)};
    }

    testing_support::TemporaryFolder _folder;
    engine::Dispatcher _dispatcher;
    engine::Clock _clock;
};

TEST_F(ServicesWiring, EmbeddedBackendAndSimulatedServicesStartFromTheContent) {
    std::string problem;
    auto services = Services::Create(_dispatcher, _clock, Options(), problem);
    ASSERT_TRUE(services) << problem;

    std::string code;
    services->GameService().RequestServerCode([&](const std::string& c) { code = c; });
    std::optional<StoreStart> store;
    services->Store().Initialize([&](const StoreStart& s) { store = s; });
    std::optional<CallResult> adverts;
    services->Adverts().SetAutoCache(AdKind::Rewarded, false);
    services->Adverts().SetAutoCache(AdKind::Interstitial, false);
    services->Adverts().Initialize(services->Settings().adverts, [&](const CallResult& r) { adverts = r; });
    // One run serves all the requests above. Their callbacks write to locals by reference, so
    // those locals have to stay in scope until it is done.
    ASSERT_TRUE(testing_support::PlayUntilIdle(_dispatcher));

    EXPECT_FALSE(code.empty());
    EXPECT_TRUE(std::filesystem::exists(_folder.Path() / "backend.db"));
    // The optional stays empty if the callback never ran, so it is tested before its result is
    // read, in the message too.
    ASSERT_TRUE(store && store->result.Ok()) << (store ? store->result.error : "");
    EXPECT_NE(services->Store().FindProduct("talvenko.veloria.no_ads"), nullptr);
    ASSERT_TRUE(adverts && adverts->Ok()) << (adverts ? adverts->error : "");
    EXPECT_TRUE(services->Analytics().Activate(services->Settings().analyticsKey));

    // A second game on the same data folder is refused.
    std::string second;
    // `services` is still alive and holds the data folder, so Create gives nothing back and puts
    // the reason in `second`.
    EXPECT_FALSE(Services::Create(_dispatcher, _clock, Options(), second));
    EXPECT_NE(second.find("already running"), std::string::npos) << second;
}

TEST_F(ServicesWiring, RemoteBackendMustBeSecureOrOnThisMachine) {
    std::string problem;
    EXPECT_FALSE(Services::Create(_dispatcher, _clock, Options("http://example.com:8470"), problem));
    EXPECT_NE(problem.find("HTTPS"), std::string::npos);
    // Cleared so that a failure below shows only its own message. Plain HTTP is accepted there
    // because the address is the loopback one.
    problem.clear();
    EXPECT_TRUE(Services::Create(_dispatcher, _clock, Options("http://127.0.0.1:8470"), problem)) << problem;
}

}  // namespace
