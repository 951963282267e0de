#pragma once

#include "engine/core/ref.h"
#include "game/tutorial/core/tutorial_state_base.h"

#include <string>

namespace platform {
class IPreferences;
}

namespace veloria {

class BaffsContainer;
class CleanableArea;
class CleanManager;
class IToDoManager;
class TutorialPointer;

/// `Bonus`: points at the advert bonus of one buff until the player claims it.
class BonusTutorialState final : public TutorialStateBase {
public:
    void Inject(BaffsContainer& baffs, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "BonusTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override { ReportFinished(); }

protected:
    void Execute(const TutorialNode& node) override;

private:
    void SetTarget();

    BaffsContainer* _baffsContainer = nullptr;
    IToDoManager* _todoManager = nullptr;
};

/// `TotalDebaff`: every active buff goes; the node ends once the buffs the current list asks for are back.
class DebaffAllTutorialState final : public TutorialStateBase {
public:
    void Inject(IToDoManager& todo, BaffsContainer& baffs, platform::IPreferences& preferences);

    [[nodiscard]] std::string_view StateName() const override { return "DebaffAllTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override { ReportFinished(); }

protected:
    void Execute(const TutorialNode& node) override;

private:
    engine::Task<> DebaffAll();

    IToDoManager* _todoManager = nullptr;
    BaffsContainer* _baffsContainer = nullptr;
    platform::IPreferences* _preferences = nullptr;
};

/// `CleanArea`: an area gets dirty, after a delay when the node says so, and the hand points at its clean
/// button until its task is done.
class CleanAreaTutorialState final : public TutorialStateBase, public IDayTimeOnly {
public:
    void Inject(CleanManager& cleaning, IToDoManager& todo);

    [[nodiscard]] std::string_view StateName() const override { return "CleanAreaTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent& event) override;
    void FinishNode() override;
    void OnChangeDayTime(bool isDay) override;

protected:
    void Execute(const TutorialNode& node) override;
    void OnDisposeAction() override;

private:
    void SetAreaDirty();
    engine::Task<> SetDirtyDelayed(double seconds);
    void OnCloseWindow();

    CleanManager* _cleanManager = nullptr;
    IToDoManager* _toDoManager = nullptr;
    std::string _areaId;
    engine::Ref<TutorialPointer> _pointer;
    CleanableArea* _area = nullptr;
};

/// `InstantlyCleanAllAreas`: every dirty area is cleaned at once.
class CleanAllAreasTutorialState final : public TutorialStateBase {
public:
    void Inject(CleanManager& cleaning);

    [[nodiscard]] std::string_view StateName() const override { return "CleanAllAreasTutorialState"; }
    [[nodiscard]] std::span<const TutorialNodeType> ServedTypes() const override;
    void Update(const TutorialEvent&) override {}
    void FinishNode() override { ReportFinished(); }

protected:
    void Execute(const TutorialNode& node) override;

private:
    CleanManager* _cleanManager = nullptr;
};

}  // namespace veloria
