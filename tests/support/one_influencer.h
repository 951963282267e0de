#pragma once

#include "game/boosts/influencers/influencer.h"
#include "game/boosts/influencers/influencer_config.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"

namespace veloria::testing {

/// A salon that earns nothing, for formulas that only need its income to exist.
class NoIncome final : public ISalonIncome {
public:
    float IncomePerMinute() const override { return 0; }
    float BaseIncome() const override { return 0; }
    float BaseIncomeMultiplier() const override { return 1; }
    float BaseIncomeGapModifier() const override { return 0; }
};

/// One common influencer whose next level costs 2 * level cards and gives 1 + 0.25 * level, with the formulas
/// it reads.
class OneInfluencer {
protected:
    OneInfluencer()
        : formulas({{"InfluencersUpgradeCost", "", "2 * i"},
                    {"InfluencersMultiplierProgress", "", "1 + (u - 1) * i"},
                    {"InfluencersRandomWeight", "", "rw"}}) {
        formulasService.Inject(formulas, income);
        influencer.Inject(formulasService, {});
        influencer.Initialize();
    }

    FormulasContainer formulas;
    NoIncome income;
    FormulasService formulasService;
    InfluencerConfig config{"InfluencerCom7",
                            "Odessa",
                            InfluencerProfile::Model,
                            Rarity::Common,
                            VeloriaClass::Veloria,
                            10,
                            1.25f};
    Influencer influencer{config};
};

}  // namespace veloria::testing
