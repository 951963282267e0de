#include "app/installers/skins_installer.h"

#include "app/game_options.h"
#include "engine/app/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/seams/i_connection_checker.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/states/i_loading_screen.h"
#include "game/framework/windows/in_game_toast_message.h"
#include "game/simulation/characters/employee_visualizer.h"
#include "game/simulation/characters/skin_skeleton.h"
#include "game/simulation/employees/employee.h"
#include "game/startup/skins/remote_resources_loader.h"
#include "game/startup/skins/rig_loader.h"
#include "platform/backend_services.h"
#include "platform/services.h"

#include <array>
#include <string>
#include <vector>

namespace veloria {

namespace {

/// The customers' figures come and go with the pool; their skins are downloaded once for all of them.
constexpr std::array kCustomerSkins{"customer_female", "customer_male"};

/// A skin that no figure of the scene wears yet: built once downloaded, for the figures made later.
class StoredSkin final : public IDynamicLoadableRig {
public:
    explicit StoredSkin(std::string name) : _rig{std::move(name), 1} {}
    [[nodiscard]] const EmployerRigData& RigData() const override { return _rig; }
    void UpdateSkeleton(const SkinMaterial& material, const SkinPackage& package) override {
        if (!SharedSkinSkeleton(_rig, material, package))
            engine::log::Error("The downloaded skin {} does not build; the packaged one stays", _rig.Name);
    }

private:
    EmployerRigData _rig;
};

/// Keeps the one skin loader of the run, so its downloads outlive every main scene. It stands in the scene
/// that is never unloaded, which goes with the game and before the renderer its textures live in.
class SkinLoaderHolder final : public engine::Component {
public:
    [[nodiscard]] const char* TypeName() const override { return "SkinLoaderHolder"; }
    ~SkinLoaderHolder() override { DropIfStale(); }
    /// Lets the loader go without freeing textures that went with an earlier renderer.
    void DropIfStale() {
        if (!loader || (application && textures == &application->GetTextures())) return;
        loader->AbandonTextures();
        loader.reset();
        ForgetSharedSkinSkeletons();
    }
    std::unique_ptr<RigLoader> loader;
    engine::Application* application = nullptr;
    /// Where the loader's textures live; a display opened since replaced it, and them with it.
    engine::TextureStore* textures = nullptr;
};

}  // namespace

struct SkinsServices {
    std::vector<std::unique_ptr<StoredSkin>> stored;
    RemoteResourcesLoader module;
};

SkinsInstaller::SkinsInstaller() = default;

SkinsInstaller::~SkinsInstaller() = default;

void SkinsInstaller::InstallBindings(engine::Container& container) {
    auto* application = container.TryResolve<engine::Application>();
    auto* platformServices = container.TryResolve<platform::Services>();
    auto* options = container.TryResolve<GameOptions>();
    auto* checker = container.TryResolve<IConnectionChecker>();
    auto* loadingScreen = container.TryResolve<ILoadingScreen>();
    if (!application || !platformServices || !options || !checker || !loadingScreen) {
        engine::log::Error(
            "The characters' skins cannot be loaded: the application, the platform, the notices or the "
            "loading screen is missing");
        return;
    }
    engine::Scene& lasting = GetRuntime().GetScenes().Persistent();
    auto* process = lasting.FindComponent<SkinLoaderHolder>(true);
    if (!process) process = &lasting.CreateRoot("SkinLoader").AddComponent<SkinLoaderHolder>();
    process->application = application;
    process->DropIfStale();
    if (!process->loader) {
        process->textures = &application->GetTextures();
        process->loader = std::make_unique<RigLoader>(RigLoader::Services{
            .storage = platformServices->Storage(),
            .web = platformServices->Web(),
            .checker = *checker,
            .textures = application->GetTextures(),
            .dataFolder = options->dataDir,
            .quit = [application] { application->Quit(); },
        });
    }
    // The toast belongs to the start-up scene, which stays for the whole run; it may be left out.
    process->loader->SetToast(container.TryResolve<InGameToastMessage>());

    auto services = std::make_unique<SkinsServices>();
    std::vector<IDynamicLoadableRig*> rigs;
    // The employees' figures learn their skins' names from their employees, once the scene is injected.
    for (Employee* employee : GetScene().FindComponents<Employee>(true)) {
        if (auto* figure = employee->GetNode().GetComponentInChildren<EmployeeVisualizer>(true))
            rigs.push_back(figure);
        else
            engine::log::Error("{}: the employee has no figure to dress", employee->GetNode().Path());
    }
    for (const char* name : kCustomerSkins) {
        services->stored.push_back(std::make_unique<StoredSkin>(name));
        rigs.push_back(services->stored.back().get());
    }
    services->module.Inject(*process->loader, *loadingScreen, *checker);
    services->module.SetLoadableRigs(std::move(rigs));
    container.Bind<RemoteResourcesLoader>()
        .FromInstance(services->module)
        .WithoutInjection()
        .As<IBaseDynamicModule, IAsyncDynamicLoadableModule>();
    _services = std::move(services);
}

}  // namespace veloria
