/*
 * Sets up the product table, the product service, the lootbox products and the purchases module,
 * each built on the one before or on services already in the container. The module links two
 * lifetimes: the purchase saves come from the container, while the serializer belongs to this
 * scene. It attaches the serializer at start-up and detaches it when the installer is destroyed.
 */
#include "app/installers/shop_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/boosts/lootboxes/i_lootbox_products.h"
#include "game/framework/localization/localization.h"
#include "game/framework/seams/i_big_event_activity.h"
#include "game/framework/seams/i_notifications_observer.h"
#include "game/framework/seams/i_tutorial_service.h"
#include "game/framework/states/dynamic_modules.h"
#include "game/framework/windows/returnable_window.h"
#include "game/monetisation/purchases/granted_receipts.h"
#include "game/monetisation/purchases/iap_manager.h"
#include "game/monetisation/purchases/product_handler.h"
#include "game/monetisation/purchases/product_service.h"
#include "game/monetisation/purchases/scene_purchase_saves.h"
#include "game/monetisation/shop/i_shop_record_part.h"
#include "game/monetisation/shop/shop_lootbox_products.h"
#include "game/monetisation/shop/shop_window.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/i_features_availability_service.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/i_bills_data.h"
#include "game/startup/save/serialized_info.h"
#include "platform/store.h"

#include <limits>

namespace veloria {

namespace {

/// The last start-up module: the saved game is ready, so the purchases the store answered meanwhile, and
/// those written down by an earlier run, are granted now. Each start of the main scene runs it again.
class PurchasesModule final : public IDynamicLoadableModule {
public:
    PurchasesModule(IAPManager& manager, ScenePurchaseSaves& saves, ProgressSerializer& serializer)
        : _manager(manager), _saves(saves), _serializer(serializer) {}
    [[nodiscard]] std::int32_t PriorityOrder() const override {
        // The largest possible value leaves no room for a module with a higher number.
        return std::numeric_limits<std::int32_t>::max();
    }
    [[nodiscard]] std::string_view ModuleName() const override { return "Purchases"; }
    bool InitializeSystem() override {
        // The serializer is attached first, because purchases granted by the next call need
        // somewhere to be saved.
        _saves.Attach(&_serializer);
        _manager.OnSavesReady();
        return true;
    }
    // Detaches the scene's serializer, so that the purchase saves do not keep a pointer to it
    // after the scene has gone.
    void Dispose() override { _saves.Attach(nullptr); }

private:
    IAPManager& _manager;
    ScenePurchaseSaves& _saves;
    ProgressSerializer& _serializer;
};

}  // namespace

struct ShopServices {
    // Declared first and so freed last, after the product service that works on it and the lootbox
    // products that use that service.
    ProductHandler products;
    ProductService productService;
    ShopLootboxProducts lootboxProducts;
    std::unique_ptr<PurchasesModule> module;
};

ShopInstaller::ShopInstaller() = default;

ShopInstaller::~ShopInstaller() = default;

void ShopInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    auto* manager = container.TryResolve<IAPManager>();
    auto* saves = container.TryResolve<ScenePurchaseSaves>();
    auto* serializer = GetScene().FindComponent<ProgressSerializer>(true);
    auto* shop = GetScene().FindComponent<ShopWindow>(true);
    // The message names only the first thing missing, in the order of this check: if both the
    // purchase manager and the shop window are absent, the log mentions the purchase manager.
    if (!options || !manager || !saves || !serializer || !shop) {
        engine::log::Error("The shop cannot be set up: {} lacks the {}", GetScene().Name(),
                           !options      ? "game's options"
                           : !manager    ? "purchase manager"
                           : !saves      ? "purchases' saves"
                           : !serializer ? "progress serializer"
                                         : "shop window");
        return;
    }
    auto services = std::make_unique<ShopServices>();
    const auto table = options->contentDir / "design" / "ProductHandler.json";
    std::string error;
    // An unreadable table is logged, and the shop is still bound with whatever `products` holds.
    if (!LoadDesignAsset(table, services->products, &error))
        engine::log::Error("The products cannot be read from {}: {}", table.string(), error);
    container.Bind<ProductHandler>().FromInstance(services->products).WithoutInjection();
    // The table is passed in directly and the container supplies the service's other needs. The
    // binding below therefore skips injection, which has already been done.
    container.Inject(services->productService, services->products);
    container.Bind<ProductService>()
        .FromInstance(services->productService)
        .WithoutInjection()
        .As<IProductService>();
    services->lootboxProducts.Inject(services->productService);
    container.Bind<ShopLootboxProducts>()
        .FromInstance(services->lootboxProducts)
        .WithoutInjection()
        .As<ILootboxProducts>();
    // Binding the window as a saved part is enough to get it into the save: the salon's serializer
    // asks the container for such parts when it loads, not when it is configured.
    BindInstance<ShopWindow, IShopNavigation, ILootboxSlots, ISavedPart>(container, shop);
    services->module = std::make_unique<PurchasesModule>(*manager, *saves, *serializer);
    container.Bind<PurchasesModule>()
        .FromInstance(*services->module)
        .WithoutInjection()
        .NotAsSelf()
        .As<IBaseDynamicModule, IDynamicLoadableModule>();
    // Kept last, so an installer that returned early has no services.
    _services = std::move(services);
}

void ShopInstaller::OnDestroy() {
    // The null check covers an installation that stopped early. Detaching happens here, while the
    // module still exists; the services are freed later with the installer.
    if (_services) _services->module->Dispose();
}

}  // namespace veloria
