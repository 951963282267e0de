#pragma once

#include "game/salon/equipment/i_workplace_view.h"
#include "game/salon/views/typed_equipment_views.h"

#include <optional>
#include <vector>

namespace veloria {

/// A sofa's seat book: which sitter holds which of its seat points, first free point first.
class SofaView : public FunctionalEquipmentView, public IRestableView {
public:
    IRestableView* AsRestable() override { return this; }
    [[nodiscard]] int SeatCountTotal() const override;
    [[nodiscard]] int SeatCountBusy() const override;
    bool TryRegister(IRestable& occupant, engine::Vec2& seat) override;
    void Unregister(IRestable& occupant) override;
    [[nodiscard]] bool IsRegistered(const IRestable& occupant) const override;
    [[nodiscard]] std::optional<engine::Vec2> GetRestablePosition(const IRestable& occupant) const override;
    /// Everyone seated stops resting, then the book is emptied.
    void ReleaseOccupants() override;

protected:
    explicit SofaView(bool employees) : _employees(employees) {}

private:
    [[nodiscard]] std::vector<engine::Vec2> SeatPoints() const;
    /// The sitter's seat index, or none.
    [[nodiscard]] std::optional<std::size_t> SeatOf(const IRestable& occupant) const;

    bool _employees;
    /// In booking order, so that a removal stops rests in a fixed order.
    std::vector<std::pair<IRestable*, std::size_t>> _collected;
};

/// The rest sofas: customers wait and employees rest on them.
class RestSofaView final : public SofaView {
public:
    RestSofaView() : SofaView(true) {}
    [[nodiscard]] const char* TypeName() const override { return "RestSofaView"; }
};
class SecondFloorSofaView final : public SofaView {
public:
    SecondFloorSofaView() : SofaView(true) {}
    [[nodiscard]] const char* TypeName() const override { return "SecondFloorSofaView"; }
};

/// The visitors' sofa, for customers only.
class VisitorsSofaView final : public SofaView {
public:
    VisitorsSofaView() : SofaView(false) {}
    [[nodiscard]] const char* TypeName() const override { return "VisitorsSofaView"; }
};

/// The visitors' chair: one customer at a time.
class VisitorsChairView final : public FunctionalEquipmentView, public IRestableView {
public:
    [[nodiscard]] const char* TypeName() const override { return "VisitorsChairView"; }
    IRestableView* AsRestable() override { return this; }
    [[nodiscard]] int SeatCountTotal() const override { return IsAvailable() ? 1 : 0; }
    [[nodiscard]] int SeatCountBusy() const override { return IsAvailable() && _occupiedBy ? 1 : 0; }
    bool TryRegister(IRestable& occupant, engine::Vec2& seat) override;
    void Unregister(IRestable& occupant) override;
    [[nodiscard]] bool IsRegistered(const IRestable& occupant) const override {
        return _occupiedBy == &occupant;
    }
    [[nodiscard]] std::optional<engine::Vec2> GetRestablePosition(const IRestable& occupant) const override;
    void ReleaseOccupants() override;

private:
    [[nodiscard]] engine::Vec2 SeatPoint() const;
    IRestable* _occupiedBy = nullptr;
};

}  // namespace veloria
