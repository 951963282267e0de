#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veloria {

class IFormulasService;

/// What a sector of the fortune wheel pays; stored as a number in the design data.
enum class FortuneSpinnerSectorType : std::int32_t {
    Coins = 0,
    Gems = 1,
    NoAds = 2,
    Exp = 3,
    Lootbox = 4,
};
BOOST_DESCRIBE_ENUM(FortuneSpinnerSectorType, Coins, Gems, NoAds, Exp, Lootbox)

/// One sector of the wheel: its id (the sector's formulas and its picture on the wheel are named after it),
/// its kind of reward, its weight in a pick and its amount. The weight is fixed once per scene; the amount
/// is priced again each time the wheel opens.
class FortuneSpinnerSector {
public:
    FortuneSpinnerSector() = default;
    FortuneSpinnerSector(std::string id, FortuneSpinnerSectorType type, float chance = 0,
                         std::int64_t value = 0)
        : _id(std::move(id)), _sectorType(type), _chance(chance), _value(value) {}

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] FortuneSpinnerSectorType SectorType() const { return _sectorType; }
    [[nodiscard]] float Chance() const { return _chance; }
    [[nodiscard]] std::int64_t Value() const { return _value; }

    /// The weight from the formula "FortuneSpinner{id}Chance".
    void ApplyChance(IFormulasService& formulas);
    /// The amount from the formula "FortuneSpinner{id}Reward" at the player's level.
    void ApplyValue(IFormulasService& formulas);

private:
    friend class FortuneSpinnerSectorsHolder;
    friend class FortuneSpinnerService;
    std::string _id;
    FortuneSpinnerSectorType _sectorType = FortuneSpinnerSectorType::Coins;
    float _chance = 0;
    std::int64_t _value = 0;
};

/// The wheel's sectors in wheel order: with n sectors, sector i spans 360 / n degrees centred on
/// i * 360 / n, and the wheel turned by that angle brings it under the pointer.
class FortuneSpinnerSectorsHolder {
public:
    static constexpr std::string_view TypeName = "FortuneSpinnerSectorsHolder";

    FortuneSpinnerSectorsHolder() = default;
    explicit FortuneSpinnerSectorsHolder(std::vector<FortuneSpinnerSector> sectors)
        : _sectors(std::move(sectors)) {}
    /// Reads the design data; on a mistake fills `error` and returns false.
    bool Load(std::string_view json, std::string* error);

    [[nodiscard]] const std::vector<FortuneSpinnerSector>& Sectors() const { return _sectors; }
    [[nodiscard]] std::vector<FortuneSpinnerSector>& Sectors() { return _sectors; }
    /// The first sector with the id; none when no sector has it.
    [[nodiscard]] const FortuneSpinnerSector* GetSectorById(std::string_view id) const;
    void ApplyAllChances(IFormulasService& formulas);
    void ApplyAllValues(IFormulasService& formulas);

private:
    std::vector<FortuneSpinnerSector> _sectors;
};

}  // namespace veloria
