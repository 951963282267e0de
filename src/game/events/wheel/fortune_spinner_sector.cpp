/*
 * Turns the wheel's design data from JSON into the ordered sector list, checks it, and fills in
 * weights and amounts from the formulas. Load comes before the two Apply passes: they touch only
 * sectors already in the list, and a new Load brings in sectors whose weight and amount are 0
 * again.
 */
#include "game/events/wheel/fortune_spinner_sector.h"

#include "engine/data/json_describe.h"
#include "game/startup/formulas/i_formulas_service.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <set>

namespace veloria {

namespace {

struct SectorRecord {
    std::string _id;
    FortuneSpinnerSectorType _sectorType = FortuneSpinnerSectorType::Coins;
};
BOOST_DESCRIBE_STRUCT(SectorRecord, (), (_id, _sectorType))

struct HolderRecord {
    std::vector<SectorRecord> _sectors;
};
BOOST_DESCRIBE_STRUCT(HolderRecord, (), (_sectors))

}  // namespace

void FortuneSpinnerSector::ApplyChance(IFormulasService& formulas) {
    _chance = formulas.GetFortuneSpinnerSlotChance(_id);
}

void FortuneSpinnerSector::ApplyValue(IFormulasService& formulas) {
    _value = formulas.GetFortuneSpinnerSlotValue(_id);
}

// Builds the new list aside and moves it in only at the end, so a failed load leaves the previous
// sectors as they were.
bool FortuneSpinnerSectorsHolder::Load(std::string_view json, std::string* error) {
    auto record = engine::FromJsonText<HolderRecord>(json, error);
    if (!record) return false;
    const auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return false;
    };
    if (record->_sectors.empty()) return fail("the wheel has no sectors");
    std::set<std::string> ids;
    std::vector<FortuneSpinnerSector> sectors;
    for (const SectorRecord& sector : record->_sectors) {
        if (sector._id.empty()) return fail("a sector has no _id");
        // Ids have to be unique because GetSectorById stops at the first match, and the service
        // finds a sector's place on the wheel by its id.
        if (!ids.insert(sector._id).second) return fail("two sectors share the id \"" + sector._id + "\"");
        // The design data holds a number, and one such as 5 fits the enum's storage without naming
        // a kind; only 0 to 4 pass.
        if (sector._sectorType < FortuneSpinnerSectorType::Coins ||
            sector._sectorType > FortuneSpinnerSectorType::Lootbox)
            return fail("the sector \"" + sector._id + "\" pays no kind of reward the wheel knows");
        sectors.emplace_back(sector._id, sector._sectorType);
    }
    _sectors = std::move(sectors);
    return true;
}

// The pointer aims into the holder's own list, so it must not be kept across a Load.
const FortuneSpinnerSector* FortuneSpinnerSectorsHolder::GetSectorById(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _sectors, [id](const FortuneSpinnerSector& sector) { return sector.Id() == id; });
    return found == _sectors.end() ? nullptr : &*found;
}

void FortuneSpinnerSectorsHolder::ApplyAllChances(IFormulasService& formulas) {
    for (FortuneSpinnerSector& sector : _sectors) sector.ApplyChance(formulas);
}

void FortuneSpinnerSectorsHolder::ApplyAllValues(IFormulasService& formulas) {
    for (FortuneSpinnerSector& sector : _sectors) sector.ApplyValue(formulas);
}

}  // namespace veloria
