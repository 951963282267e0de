// The HUD widgets panel from its template over a stand-in daily quests service: which quests get a widget,
// how a widget reads, and what its claim does.
#include "game/goals/widgets/widgets_panel.h"
#include "../framework_windows/windows_fixture.h"
#include "../hud_panels/hud_fixture.h"
#include "../salon_model/salon_fixture.h"
#include "engine/data/template_instantiator.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "game/goals/daily/daily_quest_base.h"
#include "game/goals/daily/i_daily_quest_service.h"
#include "game/goals/widgets/widget_slot.h"
#include "game/startup/driver/game_clock.h"
#include "game/startup/formulas/formula_inputs.h"
#include "game/startup/formulas/formulas_container.h"
#include "game/startup/formulas/formulas_service.h"
#include "game/startup/save/serialized_goals.h"
#include "support/flat_income.h"

namespace {

using veloria::DailyQuestBase;

/// A quest whose counter the test sets.
class Quest final : public DailyQuestBase {
public:
    Quest(std::string id, std::int32_t target, veloria::RewardType reward = veloria::RewardType::Soft) {
        Id = std::move(id);
        // The widget puts the target where the @ stands, so a target of 2500 reads "Serve 2.5K
        // customers".
        DescriptionTag = "Serve @ customers";
        Tiers = {target};
        SetRun(0, reward);
    }
    // Goes through the base class's setter. The tests expect the widget's text to follow at once,
    // with no frame played in between.
    void Count(std::int64_t value) { SetCurrentValue(value); }
};

// Holds the two quest lists in the open, so a test edits them directly and the panel hears of it
// through the collections. The lists carry bare pointers; the fixture owns the quests. Apart from
// Collect, the operations do nothing or return an empty value.
class Quests final : public veloria::IDailyQuestService {
public:
    const engine::ReactiveCollection<DailyQuestBase*>& CurrentQuests() const override { return current; }
    const engine::ReactiveCollection<DailyQuestBase*>& FinishedQuests() const override { return finished; }
    const engine::ReadOnlyProperty<bool>& IsAbleToGetNew() const override { return no; }
    const engine::ReadOnlyProperty<bool>& IsAbleToChangeQuest() const override { return no; }
    // Keeps a record before removing the quest from the current list, and that removal is what
    // empties its widget. A second claim of the same quest would add a second entry, so comparing
    // the record with a list of one proves a single claim.
    void Collect(DailyQuestBase& quest) override {
        collected.push_back(&quest);
        current.Remove(&quest);
    }
    void RerollAllQuests() override {}
    veloria::SerializedDailyQuests Serialize() const override { return {}; }
    void Deserialize(const veloria::SerializedDailyQuests*) override {}
    void ChangeQuest(DailyQuestBase&, std::function<void()>) override {}
    std::chrono::milliseconds GetLowestTimer() const override { return {}; }
    void ReleaseFutureQuest() override {}

    engine::ReactiveCollection<DailyQuestBase*> current;
    engine::ReactiveCollection<DailyQuestBase*> finished;
    // Answers both IsAbleToGetNew and IsAbleToChangeQuest, so setting it would change the two
    // together.
    engine::Property<bool> no{false};
    std::vector<DailyQuestBase*> collected;
};

class WidgetsPanelTest : public veloria::testing::WindowsTest, public veloria::testing::SalonParts<> {
protected:
    /// Builds the widgets' template as the game would, wiring each widget.
    struct Templates final : engine::ITemplateInstantiator {
        WidgetsPanelTest* test = nullptr;
        // Wraps the requested name in a Use element and builds it under the given parent. Returns
        // null when that markup does not parse.
        engine::Node* Instantiate(std::string_view name, engine::Node& parent) override {
            std::string error;
            auto parsed =
                engine::ParseMarkup("<Use template=\"" + std::string(name) + "\"/>", "test.xml", &error);
            if (!parsed) return nullptr;
            // The parsed markup is stored in the fixture and built from there, so it outlives this
            // call. Holding it by pointer keeps its address fixed while the list grows.
            test->documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
            engine::Node& built =
                engine::TemplateBuilder::Build(parent, *test->documents.back(), test->context);
            // A template without a WidgetSlot is returned unwired.
            if (auto* slot = built.GetComponent<veloria::WidgetSlot>()) slot->Inject(test->formulas, {});
            return &built;
        }
    };

    WidgetsPanelTest() {
        templates.test = this;
        // Registered before a test calls Build, so the instantiator is in place when the panel
        // needs its widgets.
        runtime.Provide<engine::ITemplateInstantiator>(templates);
        EXPECT_TRUE(StartSalon());
        // A constant formula, so the reward can be checked exactly: 1500 from RewardInCoins and
        // "1.5K" on the label.
        formulasContainer.LoadDocument(
            R"({"_formulas": [{"_id": "QuestReward1", "_name": "", "_stringExpression": "1500"}]})");
        formulas.Inject(formulasContainer, income);
    }
    /// Builds the panel asleep, wires it as the scene's container would, then wakes it.
    void Build() {
        // The assertions below return from the function when they fail, which a function with a
        // result could not do. The panel is therefore handed over through the member, and it is
        // null until this has run.
        std::string error;
        auto parsed = engine::ParseMarkup(R"(<Use template="hud/widgets_panel"/>)", "test.xml", &error);
        ASSERT_TRUE(parsed) << error;
        documents.push_back(std::make_unique<engine::MarkupElement>(std::move(*parsed)));
        engine::Node& holder = scene().CreateRoot("");
        // Nodes built under an inactive parent are not active in the hierarchy, which leaves time
        // to inject the services before the panel wakes.
        holder.SetActive(false);
        engine::Node& built = engine::TemplateBuilder::Build(holder, *documents.back(), context);
        ASSERT_TRUE(context.errors.empty()) << context.errors.front();
        panel = built.GetComponent<veloria::WidgetsPanel>();
        panel->Inject(salon, service, features, formulas);
        // Leaving the inactive holder wakes the panel. It has to come before Destroy, while the
        // panel can still be taken out of the holder's children.
        built.SetParent(nullptr);
        holder.Destroy();
        built.GetComponent<engine::Canvas>()->FitScreen({540, 960});
        Play(0.2f);
    }
    // Lists quest ids in slot order. A slot hidden by itself or by a parent is left out, and so is
    // one without a quest, so a hidden panel gives an empty list.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (veloria::WidgetSlot* slot : panel->Slots())
            if (slot->GetNode().ActiveInHierarchy() && slot->CurrentQuest())
                ids.push_back(slot->CurrentQuest()->Id);
        return ids;
    }
    // The named node must exist below the slot and carry the label itself, as neither lookup is
    // checked for null.
    std::string Text(veloria::WidgetSlot& slot, const char* name) {
        return slot.GetNode().FindDeep(name)->GetComponent<engine::Label>()->PlainText();
    }

    // The quest gets its start time and its subscriptions before it joins the list, because
    // joining can make the panel read it straight away. The returned reference stays valid as more
    // quests are added, since they are held by pointer. The default start of 0 counts as available
    // now.
    Quest& Add(std::string id, std::int32_t target, std::int64_t availableAt = 0) {
        auto& quest = *quests.emplace_back(std::make_unique<Quest>(std::move(id), target));
        quest.AvailableAt = availableAt;
        quest.Subscribe();
        service.current.Add(&quest);
        return quest;
    }

    // Members are destroyed before the base classes, so the scenes are cleared here while the
    // service, formulas and quests used by their nodes still exist. The instantiator is withdrawn
    // before the templates member goes.
    ~WidgetsPanelTest() override {
        runtime.GetScenes().Clear();
        runtime.Withdraw<engine::ITemplateInstantiator>();
    }

    Templates templates;
    // Declared before the service and so destroyed after it, which means the service's bare
    // pointers do not outlive the quests.
    std::vector<std::unique_ptr<Quest>> quests;
    Quests service;
    veloria::testing::FakeFeatures features;
    veloria::FormulasContainer formulasContainer;
    testing_support::FlatIncome income;
    veloria::FormulasService formulas;
    veloria::WidgetsPanel* panel = nullptr;
};

TEST_F(WidgetsPanelTest, OnlyQuestsAvailableNowGetAWidgetAndAtMostThree) {
    // Far enough ahead of the device clock that the quest stays unavailable for the whole test.
    const std::int64_t later = veloria::GameClock::DeviceNow() + 60'000;
    Add("Waiting", 5, later);
    Build();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(panel->GetNode().FindDeep("Panel")->ActiveSelf()) << "with nothing to show the panel hides";

    // These arrive after the panel is built, so they test that it follows the list, while the
    // quest added before Build tests its first reading.
    for (const char* id : {"A", "B", "C", "D"}) Add(id, 5);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C"})) << "the first three in the service's order";
    EXPECT_TRUE(panel->GetNode().FindDeep("Panel")->ActiveSelf());

    // Switched off the panel hides and stops following; switched on it shows what holds now.
    features.Flag(veloria::FeatureType::Widgets).Set(false);
    // The waiting quest still holds index 0, so A is at 1 and B at 2. With B gone, D moves up into
    // the third widget once the panel is switched on again.
    service.current.Remove(service.current.Items()[2]);  // B
    EXPECT_FALSE(panel->GetNode().FindDeep("Panel")->ActiveSelf());
    features.Flag(veloria::FeatureType::Widgets).Set(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "C", "D"}));
}

TEST_F(WidgetsPanelTest, AWidgetReadsItsQuestAndItsClaimCollectsItOnce) {
    Quest& quest = Add("ServeCustomers", 2500);
    Build();
    veloria::WidgetSlot& widget = *panel->Slots().front();
    EXPECT_EQ(engine::StripTags(Text(widget, "Description")), "Serve 2.5K customers");
    EXPECT_EQ(Text(widget, "ProgressText"), "0/2.5K");
    // Shown again it reads in full digits against the value the counter must reach, until the value moves.
    widget.GetNode().SetActive(false);
    widget.GetNode().SetActive(true);
    EXPECT_EQ(Text(widget, "ProgressText"), "0/2500");
    // A change of the counter brings back the short form on both sides: 1200 of 2500 reads
    // "1.2K/2.5K".
    quest.Count(1200);
    EXPECT_EQ(Text(widget, "ProgressText"), "1.2K/2.5K");
    EXPECT_FALSE(widget.GetNode().FindDeep("Claim")->ActiveSelf());

    // Reaching the target exactly is enough to complete the quest.
    quest.Count(2500);
    ASSERT_TRUE(widget.GetNode().FindDeep("Claim")->ActiveSelf()) << "completed: the claim button shows";
    EXPECT_EQ(engine::StripTags(Text(widget, "Reward")), "GAIN\n1.5K");
    EXPECT_EQ(widget.RewardInCoins(), 1500);
    Tap(*widget.GetNode().FindDeep("Claim"));
    Play(0.2f);
    EXPECT_EQ(service.collected, (std::vector<DailyQuestBase*>{&quest}));
    EXPECT_TRUE(Shown().empty());

    // A target of 1 drops the placeholder with the word before it.
    Add("Single", 1);
    EXPECT_EQ(engine::StripTags(Text(*panel->Slots().front(), "Description")), "Serve");
}

}  // namespace
