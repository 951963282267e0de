#pragma once

#include "game/salon/equipment/seating_models.h"
#include "game/salon/equipment/workplace_model.h"

#include <cstdint>
#include <string_view>

namespace veloria {

class ITipsCabinetView;

// The items with a class of their own, each named exactly like its equipment id; the factory picks them by
// that name. Every other id gets the generic model of its kind.

#define VELORIA_EQUIPMENT_CLASS(Name, Base)                 \
    class Name : public Base {                              \
    public:                                                 \
        static constexpr std::string_view TypeName = #Name; \
        using Base::Base;                                   \
    };

VELORIA_EQUIPMENT_CLASS(Reception, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(HairdressTable, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(ManicureTable, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(PedicureTable, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(CouchForWraps, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(DepilationChair, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(HydromassageBath, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(MassageTable, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(Pilling, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(Sauna, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(Solarium, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(VisagisteTable, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(CashRegister, WorkplaceModel)
VELORIA_EQUIPMENT_CLASS(AdsBanner, FunctionalEquipmentModel)
VELORIA_EQUIPMENT_CLASS(CatBed, FunctionalEquipmentModel)
VELORIA_EQUIPMENT_CLASS(RestChair, FunctionalEquipmentModel)
VELORIA_EQUIPMENT_CLASS(RestSofa, SeatingModel)
VELORIA_EQUIPMENT_CLASS(SecondFloorSofa, SeatingModel)
VELORIA_EQUIPMENT_CLASS(VisitorsChair, SeatingModel)

#undef VELORIA_EQUIPMENT_CLASS

/// The visitors' sofa: its seats follow it when it moves to another slot.
class VisitorsSofa : public SeatingModel {
public:
    static constexpr std::string_view TypeName = "VisitorsSofa";
    using SeatingModel::SeatingModel;
    void OnMovedToOtherSlot() override;
};

/// The tips cabinet: it gathers tips from the workplaces up to a limit, and the player takes them as coins.
class TipsTumba : public FunctionalEquipmentModel {
public:
    static constexpr std::string_view TypeName = "TipsTumba";

    explicit TipsTumba(const IEquipmentConfig& config);

    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& CollectedTips() const {
        return _collectedTips;
    }
    [[nodiscard]] const engine::ReadOnlyProperty<std::int64_t>& TipsLimit() const { return _tipsLimit; }
    /// Where a unit walks to take the tips; only while placed (the origin otherwise).
    [[nodiscard]] engine::Vec2 PointToMove() const;
    /// The cabinet's place in the world; only while placed (the origin otherwise).
    [[nodiscard]] engine::Vec2 Position() const;

    [[nodiscard]] SerializedEquipment Serialize() const override;
    void Deserialize(const SerializedEquipment* record) override;

    /// Collected tips and limit as the save's "AdditionalInfo" holds them ("collected@limit"); a text that
    /// does not read as two numbers gives 0 and 0.
    [[nodiscard]] static std::pair<std::int64_t, std::int64_t> ParseAdditionalInfo(const std::string& text);

private:
    [[nodiscard]] ITipsCabinetView* CabinetView() const;
    void UpdateTipsLimit();
    void OnTipsCollected(const struct OnTipsCollected& record);
    void OnTipsObtained(const struct OnTipsObtained& record);

    engine::Property<std::int64_t> _collectedTips{0};
    engine::Property<std::int64_t> _tipsLimit{0};
};

}  // namespace veloria
