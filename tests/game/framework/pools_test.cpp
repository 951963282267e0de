/*
 * Runs the pools against a real scene: GenericPool through small test subclasses, SimplePool on
 * bare nodes and ChildrenPool on items that already sit under a parent. Rows come from a factory
 * that counts what it builds, and each row counts its OnGet and OnPool calls, so a test can tell a
 * reused row from a new one. The two kinds of pool differ on purpose in these checks: GenericPool
 * hands out the oldest free row and ignores a second return, while ChildrenPool hands out the
 * newest and does not notice duplicates. The last test covers how a dictionary is stored as JSON.
 */
#include "engine/data/json_describe.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/framework/pools/children_pool.h"
#include "game/framework/pools/generic_pool.h"
#include "game/framework/pools/serializable_dictionary.h"
#include "game/framework/rewards/loot_box_type.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace veloria;

/// A list row that counts how often it was handed out and taken back.
struct Row : engine::Component {
    int got = 0;
    int pooled = 0;
};

// Ties a row's visibility to its state in the pool: OnGet shows the node and OnPool hides it. The
// tests read ActiveSelf and the pooled counter to see that the hooks ran.
class RowPool : public GenericPool<Row> {
public:
    [[nodiscard]] const char* TypeName() const override { return "RowPool"; }

protected:
    void OnGet(Row& row) override {
        ++row.got;
        row.GetNode().SetActive(true);
    }
    void OnPool(Row& row) override {
        ++row.pooled;
        row.GetNode().SetActive(false);
    }
};

/// A pool that sets itself up when it starts, as the templates' pools do.
class StartingRowPool : public RowPool {
public:
    // Must be filled before the pool is first used or started, because SetUpWhenFirstUsed passes
    // it to Setup at that moment.
    GenericPool<Row>::Factory factory;

protected:
    void OnCreate() override { SetUpWhenFirstUsed(); }
    // The pool's own node is the container, and a count of 0 means no row is built ahead.
    void SetUpWhenFirstUsed() override { Setup(factory, &GetNode(), 0); }
};

class PoolsTest : public ::testing::Test {
protected:
    PoolsTest() : _scene(_runtime.GetScenes().Persistent()), _root(_scene.CreateRoot("list")) {}

    /// Builds rows as a template would, and counts them.
    GenericPool<Row>::Factory RowTemplate() {
        // The lambda holds a pointer to the fixture, so a factory may only be called while the
        // fixture lives. The count goes up before the name is made, so the first row is "row 1".
        return [this](engine::Node& parent) {
            ++_built;
            return &parent.CreateChild("row " + std::to_string(_built)).AddComponent<Row>();
        };
    }

    // Members are initialised in the order they are declared, and _scene and _root are references
    // obtained through the runtime, so it has to come first.
    engine::Runtime _runtime;
    engine::Scene& _scene;
    engine::Node& _root;
    int _built = 0;
};

}  // namespace

TEST_F(PoolsTest, APoolUnderAHiddenNodeSetsItselfUpWhenFirstAskedForARow) {
    auto& hidden = _root.CreateChild("extra cards");
    hidden.SetActive(false);
    auto& pool = hidden.AddComponent<StartingRowPool>();
    pool.factory = RowTemplate();
    Row* row = pool.Get();  // the node has not started: the pool has had no chance to set up
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetNode().Parent(), &hidden);
    EXPECT_EQ(_built, 1);
}

TEST_F(PoolsTest, GetBuildsUnderTheContainerAndReusesFirstInFirstOut) {
    auto& content = _root.CreateChild("content");
    auto& pool = _root.AddComponent<RowPool>();
    pool.Setup(RowTemplate(), &content, 2);

    Row* a = pool.Get();
    Row* b = pool.Get();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetNode().Parent(), &content);
    // Rows in use are listed in the order they were handed out.
    EXPECT_EQ(pool.OpenList(), (std::vector<Row*>{a, b}));
    EXPECT_TRUE(pool.ActiveElementExist());

    pool.Pool(*b);
    // The free queue is now b, a. If the second return of a were queued as well, it could later be
    // handed to two users at once.
    pool.Pool(*a);
    pool.Pool(*a);  // twice: taken back once
    EXPECT_EQ(a->pooled, 1);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(pool.Get(), b);  // the first taken back goes out first
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(_built, 2);
    EXPECT_EQ(pool.GetActiveChildCount(), 2u);
}

// Rows built ahead go through OnPool once, so they start out hidden. PoolAll first takes back the
// rows in use and then runs OnPool over the free ones, which means the hook must bear being called
// again on a row that is already pooled.
TEST_F(PoolsTest, PoolAllResetsFreeInstancesToo) {
    auto& pool = _root.AddComponent<RowPool>();
    pool.Setup(RowTemplate(), &_root, 3);
    pool.InitializePool();
    EXPECT_EQ(_built, 3);
    Row* used = pool.Get();
    EXPECT_EQ(used->pooled, 1);  // once when built ahead

    auto& stranger = _root.CreateChild("stranger").AddComponent<Row>();
    pool.Pool(stranger);  // never handed out: it simply joins the free ones
    pool.PoolAll();
    EXPECT_EQ(used->pooled, 3);     // taken back, then reset with the free ones
    EXPECT_EQ(stranger.pooled, 2);  // taken back once by hand, once in the final pass
    EXPECT_FALSE(pool.ActiveElementExist());

    pool.Get();
    // One row is still out here, so Clear has to forget rows in use as well as free ones.
    pool.Clear();
    EXPECT_FALSE(pool.ActiveElementExist());
}

// Both ways of lacking a factory are covered: no Setup at all, and a Setup with null. In the
// second case InitializePool is asked for four rows and must get through without building any.
TEST_F(PoolsTest, APoolWithoutTemplateGivesNothing) {
    auto& pool = _root.AddComponent<RowPool>();
    EXPECT_EQ(pool.Get(), nullptr);
    pool.Setup(nullptr, &_root, 4);
    pool.InitializePool();
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_FALSE(pool.ActiveElementExist());
}

// One destroyed row was free and the other in use, so both of the pool's lists hold an entry that
// must be dropped. The built count of 3 shows that Get made a new row instead of handing out a
// dead one.
TEST_F(PoolsTest, InstancesDestroyedFromOutsideAreDropped) {
    auto& pool = _root.AddComponent<RowPool>();
    pool.Setup(RowTemplate(), &_root, 0);
    Row* first = pool.Get();
    Row* second = pool.Get();
    pool.Pool(*first);
    first->GetNode().Destroy();
    second->GetNode().Destroy();
    EXPECT_FALSE(pool.ActiveElementExist());
    Row* next = pool.Get();
    EXPECT_NE(next, first);
    EXPECT_EQ(_built, 3);
}

// No subclass is needed here: SimplePool itself switches the node on and off.
TEST_F(PoolsTest, SimplePoolShowsAndHidesNodes) {
    auto& pool = _root.AddComponent<SimplePool>();
    pool.Setup([](engine::Node& parent) { return &parent.CreateChild("sparkle"); }, &_root, 1);
    pool.InitializePool();
    engine::Node* node = pool.Get();
    EXPECT_TRUE(node->ActiveSelf());
    pool.Pool(*node);
    EXPECT_FALSE(node->ActiveSelf());
}

// The constructor gathers the rows below the parent, whatever their depth or active state, and
// moves nested ones directly under it. The nested row is gathered last and so comes out first.
TEST_F(PoolsTest, ChildrenPoolRecyclesTheItemsUnderItsParent) {
    auto& cards = _root.CreateChild("cards");
    for (const char* name : {"a", "b", "c"}) cards.CreateChild(name).AddComponent<Row>();
    cards.Child(1).SetActive(false);
    auto& nested = cards.Child(2).CreateChild("nested").AddComponent<Row>();

    ChildrenPool<Row> pool(cards, RowTemplate());
    EXPECT_EQ(pool.FreeCount(), 4u);  // inactive and nested items too
    EXPECT_EQ(nested.GetNode().Parent(), &cards);

    Row* last = pool.Pop();
    EXPECT_EQ(last, &nested);  // the last pushed goes out first
    EXPECT_TRUE(last->GetNode().ActiveSelf());
    pool.Push(*last);
    pool.Push(*last);
    EXPECT_EQ(pool.Pop(), last);
    EXPECT_EQ(pool.Pop(), last);  // pushed twice, handed out twice

    std::vector<Row*> shown;
    // Three rows are free at this point: four at the start, one popped, pushed twice, then popped
    // twice. The fourth Pop therefore has to call the factory.
    for (int i = 0; i < 4; ++i) shown.push_back(pool.Pop());
    EXPECT_EQ(_built, 1);  // the pool ran out once
    // Pushing a whole vector also empties it, so the caller keeps no pointers to rows that are
    // free again.
    pool.Push(shown);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(pool.FreeCount(), 4u);

    ChildrenPool<Row> empty(_root.CreateChild("empty"), nullptr);
    EXPECT_EQ(empty.Pop(), nullptr);
}

TEST(SerializableDictionary, StoresKeysAndValuesAsTwoArrays) {
    SerializableDictionary<LootBoxType, int> owned;
    owned.Dictionary = {{LootBoxType::Rare, 2}, {LootBoxType::Epic, 1}};
    const auto json = engine::ToJsonValue(owned);
    ASSERT_TRUE(json.Find("_keys") && json.Find("_values"));

    SerializableDictionary<LootBoxType, int> read;
    engine::JsonReadError error;
    ASSERT_TRUE(engine::ReadJsonValue(json, read, error)) << error.Text();
    EXPECT_EQ(read, owned);

    const auto uneven = engine::ToJsonValue(SerializableDictionary<int, int>{{{1, 10}, {2, 20}}});
    auto object = *uneven.AsObject();
    // Index 1 is the value array, as keys are written first. With two keys and one value, reading
    // still succeeds and keeps the pairs that are complete, here only 1 with 10.
    object[1].second = engine::ToJsonValue(std::vector<int>{10});  // a value short
    SerializableDictionary<int, int> partial;
    ASSERT_TRUE(engine::ReadJsonValue(engine::JsonValue(object), partial, error));
    EXPECT_EQ(partial.Dictionary, (std::map<int, int>{{1, 10}}));
}
