/*
 * Reads the designer's lists and milestones from JSON and binds them next to one to-do manager.
 * Small adapters carry the manager's state to and from the save document, show its list ids to the
 * feature rules and pass milestone rewards to the lootbox service. Tasks see other features
 * through callbacks that ask for the current state when called. A design file that cannot be read
 * is logged, and the bindings are made all the same.
 */
#include "app/installers/to_do_installer.h"

#include "app/game_options.h"
#include "engine/core/log.h"
#include "game/boosts/buffs/baff_type.h"
#include "game/boosts/campaigns/social_campaign.h"
#include "game/boosts/i_lootbox_service.h"
#include "game/boosts/influencers/i_influencer.h"
#include "game/framework/services/analytics/i_analytics.h"
#include "game/goals/todo/to_do_lists_collection.h"
#include "game/goals/todo/to_do_manager.h"
#include "game/goals/todo/to_do_milestones.h"
#include "game/salon/equipment/influencer_slots.h"
#include "game/salon/model/i_salon_container.h"
#include "game/startup/design/design_asset_file.h"
#include "game/startup/features/feature_rule_sources.h"
#include "game/startup/formulas/i_formulas_service.h"
#include "game/startup/persistence/i_saved_part.h"
#include "game/startup/persistence/progress_serializer.h"
#include "game/startup/player/wallet_services.h"
#include "game/startup/save/serialized_info.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include "game/framework/seams/i_tutorial_service.h"

namespace veloria {

namespace {

/// The to-do lists' part of the save document.
class ToDoSavedPart final : public ISavedPart {
public:
    explicit ToDoSavedPart(ToDoManager& manager) : _manager(manager) {}
    [[nodiscard]] std::string_view Member() const override { return "ToDoManagerData"; }
    void WriteTo(SerializedInfo& save) const override { save.ToDoManagerData = _manager.Serialize(); }
    void ReadFrom(const SerializedInfo& save) override {
        // A save without this part reaches the manager as a null pointer, so Deserialize runs on
        // every read, with or without saved lists.
        _manager.Deserialize(save.ToDoManagerData ? &*save.ToDoManagerData : nullptr);
    }

private:
    ToDoManager& _manager;
};

/// The milestones' lootboxes go to the player's lootboxes.
class MileStoneLootboxes final : public IMileStoneLootboxes {
public:
    // Has to run before Add, which uses the pointer unchecked. That is why the binding of this
    // class below is not marked WithoutInjection, unlike those of the two adapters over the
    // manager.
    void Inject(ILootboxService& lootboxes) { _lootboxes = &lootboxes; }
    void Add(LootBoxType type, const TypeIdentity& source) override { _lootboxes->Add(type, source); }

private:
    ILootboxService* _lootboxes = nullptr;
};

/// What the tasks read of the buffs, the campaign and the influencers, looked up when a task asks, since
/// those features may be missing from a scene.
ToDoTaskContext TaskContext(engine::Container& container) {
    // The callbacks that resolve services keep a reference to the container, so it must outlive
    // every use of this context.
    ToDoTaskContext context;
    context.IsBaffActive = [&container](std::string_view type) {
        auto* buffs = container.TryResolve<IWalletBuffs>();
        return buffs && buffs->IsActive(type);
    };
    context.BaffName = [](BaffType type) { return std::string(boost::describe::enum_to_string(type, "")); };
    context.IsCampaignRunning = [] {
        // The second test also counts a campaign that is not running but has more than five
        // seconds of duration: exactly 5 s gives false, 6 s gives true.
        return SocialCampaign::IsRunning() || SocialCampaign::Duration() > std::chrono::seconds(5);
    };
    // Takes a plain function pointer, so the tests handed in must be lambdas without captures.
    // Null entries are skipped, and a missing service or an empty list gives false.
    const auto anyInfluencer = [&container](bool (*test)(const IInfluencer&)) {
        auto* influencers = container.TryResolve<IInfluencersService>();
        if (!influencers) return false;
        return std::ranges::any_of(influencers->GetAllInfluencers(), [test](const IInfluencer* influencer) {
            return influencer && test(*influencer);
        });
    };
    // Captures the helper by value, because it is a local that ends with this function; the copy
    // still refers to the same container.
    context.HasInfluencer = [anyInfluencer] {
        // Level 0 does not count: influencers at levels 0 and 0 give false, at 0 and 1 give true.
        return anyInfluencer([](const IInfluencer& influencer) { return influencer.Level().Value() > 0; });
    };
    context.HasAssignedInfluencer = [anyInfluencer] {
        return anyInfluencer(
            [](const IInfluencer& influencer) { return influencer.IsAssignedToEquipment(); });
    };
    return context;
}

/// The lists' ids as the feature rules read them.
class ToDoListIds final : public IToDoListIds {
public:
    explicit ToDoListIds(const IToDoManager& manager) : _manager(manager) {}
    [[nodiscard]] std::vector<std::string> CompletedListIds() const override {
        // The ids are copied out, so the result stays valid when the manager's lists change later.
        std::vector<std::string> ids;
        for (const ToDoList* list : _manager.CompletedLists()) ids.push_back(list->ID);
        return ids;
    }
    [[nodiscard]] std::optional<std::string> CurrentListId() const override {
        // A null current list becomes nullopt, so callers need not handle a list pointer.
        if (const ToDoList* list = _manager.CurrentList().Value()) return list->ID;
        return std::nullopt;
    }

private:
    const IToDoManager& _manager;
};

}  // namespace

struct ToDoServices {
    MileStoneLootboxes lootboxes;
    ToDoListsCollection collection;
    ToDoMilestonesHolder milestones;
    // Must stay above savedPart and listIds: members are built in the order they are declared, and
    // both are handed a reference to this manager. They are also destroyed before it.
    ToDoManager manager;
    ToDoSavedPart savedPart{manager};
    ToDoListIds listIds{manager};
};

ToDoInstaller::ToDoInstaller() = default;

ToDoInstaller::~ToDoInstaller() = default;

void ToDoInstaller::InstallBindings(engine::Container& container) {
    auto* options = container.TryResolve<GameOptions>();
    if (!options) {
        engine::log::Error("The to-do lists cannot be set up: the game's options are missing");
        return;
    }
    auto services = std::make_unique<ToDoServices>();
    const auto design = options->contentDir / "design";
    std::string error;
    // The short circuit keeps Load from reading an empty optional when the file could not be read;
    // the milestones below follow the same pattern.
    if (const auto text = ReadDesignFile(design / "ToDoListsCollection.json", &error);
        !text || !services->collection.Load(*text, &error))
        engine::log::Error("The to-do lists cannot be read: {}", error);
    if (const auto text = ReadDesignFile(design / "ToDoMilestonesHolder.json", &error);
        !text || !services->milestones.Load(*text, &error))
        engine::log::Error("The to-do milestones cannot be read: {}", error);

    services->manager.SetTaskContext(TaskContext(container));

    container.Bind<MileStoneLootboxes>()
        .FromInstance(services->lootboxes)
        .NotAsSelf()
        .As<IMileStoneLootboxes>();
    container.Bind<ToDoListsCollection>().FromInstance(services->collection).WithoutInjection();
    container.Bind<ToDoMilestonesHolder>().FromInstance(services->milestones).WithoutInjection();
    container.Bind<ToDoManager>()
        .FromInstance(services->manager)
        .As<IToDoManager, ICustomCollectableService, IMileStoneOwner>();
    container.Bind<ToDoListIds>()
        .FromInstance(services->listIds)
        .WithoutInjection()
        .NotAsSelf()
        .As<IToDoListIds>();
    container.Bind<ToDoSavedPart>()
        .FromInstance(services->savedPart)
        .WithoutInjection()
        .NotAsSelf()
        .As<ISavedPart>();

    // Moving the pointer leaves the object where it is on the heap, so the references that
    // savedPart and listIds hold to the manager stay valid.
    _services = std::move(services);
}

// Does nothing when setup stopped early for want of the game's options, since _services is still
// null then.
void ToDoInstaller::OnDestroy() {
    // The current list's tasks stop following the game with the scene.
    if (_services) _services->manager.Dispose();
}

}  // namespace veloria
