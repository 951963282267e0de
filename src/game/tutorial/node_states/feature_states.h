#pragma once

#include "engine/core/ref.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace veloria {

class ActiveEventWindow;
class BaseWindow;
class EquipmentInfoWindow;
class FortuneSpinner;
class IApplicationStateMachine;
class IEquipment;
class IEquipmentInfoTab;
class IInputController;
class ILootboxService;
class ILootboxSlots;
class ISalonContainer;
class ITutorialTargetRegistry;
class IToDoManager;
class LootboxCustomRewardSlot;
class SocialCompaniesWindow;
class TutorialCamera;
class TutorialPointer;

/// `GetInfluencer`: leads to the shop's regular lootbox; the node ends once an influencer card comes out of
/// it and the advisor has named her.
class GetInfluencerTutorialState final : public TutorialStateBase {
public:
    void Inject(ILootboxService& lootboxes);

    [[nodiscard]] std::string_view StateName() const override { return "GetInfluencerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void OnWindowOpened(BaseWindow& window);
    void PointAtRectTransform(engine::RectTransform* rect);
    void ShowShopSlot();
    void OnAddInfluencerSlot(LootboxCustomRewardSlot* slot);
    engine::Task<> ShowAvatarDelayed();

    ILootboxService* _lootboxService = nullptr;
    ILootboxSlots* _shopWindow = nullptr;
    engine::Ref<TutorialPointer> _pointer;
};

/// `AssignInfluencer`: leads out of the shop to the manicure table's influencers tab, to the new card.
class AssignInfluencerTutorialState final : public TutorialStateBase {
public:
    void Inject(ISalonContainer& salon, EquipmentInfoWindow& window, IInputController& input,
                ILootboxService& lootboxes);

    [[nodiscard]] std::string_view StateName() const override { return "AssignInfluencerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;

private:
    void OnWindowOpened(BaseWindow& window);
    void OnWindowClosed(BaseWindow& window);
    void OnChangeTab(IEquipmentInfoTab* tab);
    void PointAtSlot(IEquipmentInfoTab& tab);

    ISalonContainer* _salon = nullptr;
    EquipmentInfoWindow* _equipmentInfoWindow = nullptr;
    IInputController* _inputController = nullptr;
    ILootboxService* _lootboxService = nullptr;
    IEquipment* _manicure = nullptr;
    engine::Ref<TutorialPointer> _pointer;
    bool _hasShownAvatarInInfluencersTab = false;
};

/// `StartCampaign`: flies to the advertising banner; in the campaign window the first campaign is free.
class CampaignTutorialState final : public TutorialStateBase {
public:
    void Inject(SocialCompaniesWindow& window, TutorialCamera& camera, ISalonContainer& salon);

    [[nodiscard]] std::string_view StateName() const override { return "CampaignTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    void OnShowSlot();
    void OnShowButton();

    SocialCompaniesWindow* _campaignWindow = nullptr;
    TutorialCamera* _camera = nullptr;
    ISalonContainer* _salon = nullptr;
    engine::Ref<TutorialPointer> _pointer;
};

/// `FortuneSpinner`: leads to the wheel, whose first paid spin is free and lands on the coins.
class FortuneSpinnerTutorialState final : public TutorialStateBase {
public:
    static constexpr std::string_view kTutorialSector = "Coins2";

    void Inject(IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "FortuneSpinnerTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    engine::Task<> SetTutorialView(FortuneSpinner& wheel);

    IToDoManager* _toDoManager = nullptr;
    engine::Ref<TutorialPointer> _pointer;
};

/// `FinishBigEventCheckpoint`: in the festival's window, points at the first reached checkpoint until the
/// player claims it.
class FinishBigEventCheckpointTutorialState final : public TutorialStateBase {
public:
    void Inject(ITutorialTargetRegistry& targets);

    [[nodiscard]] std::string_view StateName() const override {
        return "FinishBigEventCheckpointTutorialState";
    }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    void ShowPointer();
    engine::Task<> ShowPointerAsync();
    /// Lets the spotlight light `node` while the advisor says one of `lines`.
    void AddSpotlightTarget(engine::Node& node, std::vector<std::string> lines);

    ITutorialTargetRegistry* _targets = nullptr;
    engine::Ref<ActiveEventWindow> _activeEventWindow;
    engine::Ref<TutorialPointer> _pointer;
    bool _hasSeenPointer = false;
};

/// `StartDuzuzovuvude`: the festival's window is introduced and its play button pointed at; the node ends
/// when the mini game starts.
class StartDuzuzovuvudeTutorialState final : public TutorialStateBase {
public:
    void Inject(IApplicationStateMachine& stateMachine);

    [[nodiscard]] std::string_view StateName() const override { return "StartDuzuzovuvudeTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    void ShowPointer();

    IApplicationStateMachine* _stateMachine = nullptr;
    engine::Ref<ActiveEventWindow> _activeEventWindow;
    engine::Ref<TutorialPointer> _pointer;
    bool _hasOpenedWindow = false;
};

}  // namespace veloria
