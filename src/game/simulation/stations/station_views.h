#pragma once

#include "engine/core/ref.h"
#include "game/simulation/stations/workplace_view.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class SkeletonRenderer;
}  // namespace engine

namespace veloria {

class ISkin;

// The stations of each service. The base serves; these stage it: where the figures stand and in which draw
// order, what hides inside a cabin, which animated equipment plays. Each is named after its class in the
// design data.

/// Manicure, hairdressing and make-up tables: the base as it is.
class ManicureTableView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManicureTableView"; }
};
class HairdressTableView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "HairdressTableView"; }
};
class VisagisteTableView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "VisagisteTableView"; }
};

/// The reception: the customer stands and talks, in silence.
class ReceptionView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "ReceptionView"; }
    /// Also stands the payments' flying coins at the reception.
    void Initialize(IEquipment& model) override;

protected:
    void PlayServiceSound() override {}
    void OnEndService(bool own) override;
};

/// The manager's table carries on through every forced stop.
class ManagerTableView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "ManagerTableView"; }
    void ForceStopWork() override {}
};

/// Pedicure and massage: the customer sits in or lies on the furniture, drawn at its own order.
class SeatedStationView : public WorkplaceView {
public:
    void ForceStopWork() override;

protected:
    explicit SeatedStationView(int serviceOrder) : _serviceOrder(serviceOrder) {}
    void OnStartService() override;
    void OnEndService(bool own) override;

private:
    int _serviceOrder;
};
class PedicureTableView final : public SeatedStationView {
public:
    PedicureTableView() : SeatedStationView(kSortOver) {}
    [[nodiscard]] const char* TypeName() const override { return "PedicureTableView"; }
};
class MassageTableView final : public SeatedStationView {
public:
    // The customer lies on the table top, which is drawn in one piece: under it, nothing of her would show.
    MassageTableView() : SeatedStationView(kSortOver) {}
    [[nodiscard]] const char* TypeName() const override { return "MassageTableView"; }
};

/// The depilation chair: half the services are the waxing, with its own pose and sound.
class DepilationChairView final : public WorkplaceView {
public:
    static constexpr int kEmployeeServiceOrder = 11;
    [[nodiscard]] const char* TypeName() const override { return "DepilationChairView"; }
    [[nodiscard]] bool IsDepilationChair() const override { return true; }
    [[nodiscard]] bool IsDepilation() const override { return _isDepilation; }
    void ForceStopWork() override;

protected:
    void OnStartService() override;
    void OnNextFrameService() override;
    void PlayServiceSound() override;
    void OnEndService(bool own) override;

private:
    bool _isDepilation = false;
};

/// The wraps couch: the customer lies wrapped, and the rustle sounds with each round of its animation.
class CouchForWrapsView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "CouchForWrapsView"; }
    void ForceStopWork() override;
    void TryRegisterCustomer(ICustomer& customer) override;

protected:
    void OnStartService() override;
    void OnEndService(bool own) override;

private:
    void Unhook(ICustomer& customer);
};

/// The animated bodies of a station, one per family of equipment skins, built from its template.
class StationRigs {
public:
    /// Builds `templateName` under `parent`; its children are the rigs, in skin-family order.
    void Build(engine::Node& parent, std::string_view templateName);
    [[nodiscard]] engine::SkeletonRenderer* Rig(std::size_t index) const;
    [[nodiscard]] std::size_t Count() const { return _rigs.size(); }
    void ShowOnly(engine::SkeletonRenderer* shown);
    void SetTimeScale(float scale);
    /// The rig of the family of `skin`: white-gold, Pomella, or the default one.
    [[nodiscard]] engine::SkeletonRenderer* ForSkin(const ISkin* skin) const;
    /// Plays `animation` looping; an unknown name plays nothing.
    static bool Play(engine::SkeletonRenderer* rig, std::string_view animation);

private:
    std::vector<engine::Ref<engine::SkeletonRenderer>> _rigs;
};

/// The hydromassage bath: coloured bubbles while a customer soaks, calm water otherwise.
class HydromassageBathView final : public WorkplaceView {
public:
    static constexpr std::array<std::string_view, 4> kColors{"blue", "green", "pink", "purple"};
    [[nodiscard]] const char* TypeName() const override { return "HydromassageBathView"; }
    void Initialize(IEquipment& model) override;
    void ForceStopWork() override;
    void OnPause() override;
    void OnResume() override;
    [[nodiscard]] engine::SkeletonRenderer* CurrentRig() const { return _current.Get(); }
    /// The bather's body under the foam, shown while a customer soaks.
    [[nodiscard]] engine::Node* Body() const;

protected:
    void OnStartService() override;
    void OnEndService(bool own) override;

private:
    void ShowBody(bool show);

    StationRigs _rigs;
    engine::Ref<engine::SkeletonRenderer> _current;
};

/// The sauna: the customer goes inside behind the open door, and the hut steams while she sweats.
class SaunaView final : public WorkplaceView {
public:
    static constexpr float kSoundDelay = 0.5f;
    [[nodiscard]] const char* TypeName() const override { return "SaunaView"; }
    void Initialize(IEquipment& model) override;
    void ForceStopWork() override;
    void OnPause() override;
    void OnResume() override;
    /// The closed door of the current look; null when the look has none.
    [[nodiscard]] engine::Node* Door() const;
    /// The skeletons shown during a service in the look `skinId`: its wrapper, else the first one.
    [[nodiscard]] engine::Node* FindSkinSkeletons(std::string_view skinId) const;
    /// The wrapper in use while a customer is inside; null before the first service.
    [[nodiscard]] engine::Node* CurrentSkinSkeletons() const { return _skin.Get(); }

protected:
    void OnStartService() override;
    void OnEndService(bool own) override;
    void PlayServiceSound() override;

private:
    void ShowDoor(bool show);
    void ShowSkinSkeletons(bool show);
    void OnSkinChanged(const ISkin* skin);
    void SetTimeScale(float scale);

    engine::Ref<engine::Node> _rigObjects;
    engine::Ref<engine::Node> _skin;
};

/// The solarium: the customer lies down or stands inside, and the lamps glow.
class SolariumView final : public WorkplaceView {
public:
    [[nodiscard]] const char* TypeName() const override { return "SolariumView"; }
    void Initialize(IEquipment& model) override;
    void ForceStopWork() override;
    [[nodiscard]] bool IsHorizontal() const { return _isHorizontal; }
    [[nodiscard]] engine::SkeletonRenderer* CurrentRig() const { return _current.Get(); }
    /// The skeleton skin of the current service: "man"/"woman", the pose, "_premium" on white-gold.
    [[nodiscard]] std::string ServiceSkin() const;

protected:
    engine::Task<> Timer(engine::CancellationToken token) override;
    void OnStartService() override;
    void OnEndService(bool own) override;
    void PlayServiceSound() override;

private:
    void PlayAnimation();
    void ToDefaultView();
    void ShowMainView(bool show);
    StationRigs _rigs;
    engine::Ref<engine::SkeletonRenderer> _current;
    bool _isHorizontal = false;
};

/// The fish pool: feet or the whole body in the water, and the fish at work.
class PillingView final : public WorkplaceView {
public:
    static constexpr std::string_view kIdleAnimation = "fish_piling_legs";
    static constexpr std::string_view kBodyPose = "sw_guest_fish_piling_body";
    /// The water over a bather in a body service, beside the pool's fish.
    static constexpr std::string_view kBodyPath = "PoolRigs/Body";
    [[nodiscard]] const char* TypeName() const override { return "PillingView"; }
    void Initialize(IEquipment& model) override;
    [[nodiscard]] bool IsReadyToServe() const override;
    void OnPause() override;
    void OnResume() override;
    [[nodiscard]] bool IsBodyService() const { return _isBodyService; }
    [[nodiscard]] engine::SkeletonRenderer* Pool() const { return _rigs.Rig(0); }

protected:
    engine::Task<> Timer(engine::CancellationToken token) override;
    void OnEndService(bool own) override;

private:
    StationRigs _rigs;
    bool _isBodyService = false;
};

}  // namespace veloria
