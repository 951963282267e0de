// The unseen-item badges' service: what counts as new, what as seen, and what a save keeps.
#include "game/goals/notifications_observer.h"

#include "game/startup/save/serialized_goals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veloria {
namespace {

const std::vector<std::string> kChairAndLamp{"chair", "lamp"};

TEST(NotificationsObserverTest, AnnouncedIdsWaitUntilSeenAndSeenOnesAreNotAnnouncedAgain) {
    NotificationsObserver observer;
    engine::Owner badge;
    std::vector<int> counts;
    observer.OnCountChanged(badge.GetLifetime(), NotificationType::Equipment,
                            [&counts](int count) { counts.push_back(count); });
    observer.MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    observer.MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    observer.MarkAsUnseen(NotificationType::Areas, std::vector<std::string>{"lamp"});
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2})) << "the first count at once, then only real changes";
    EXPECT_TRUE(observer.IsAnyUnseen(kChairAndLamp));

    observer.MarkAsSeen("lamp");
    EXPECT_FALSE(observer.IsUnseen("lamp")) << "seen leaves every type's set";
    EXPECT_TRUE(observer.IsSeen("lamp"));
    EXPECT_EQ(counts.back(), 1);
    observer.MarkAsUnseen(NotificationType::Skins, std::vector<std::string>{"lamp"});
    EXPECT_FALSE(observer.IsUnseen("lamp")) << "a seen id is not new again";

    observer.MarkAsSeen("sofa", true);
    EXPECT_FALSE(observer.IsSeen("sofa")) << "only an announced id is seen this way";
    observer.MarkAsSeen("", false);
    EXPECT_FALSE(observer.IsSeen(""));
}

TEST(NotificationsObserverTest, TheSeenListComesBackFromTheSaveAndNewsAreWorkedOutAgain) {
    NotificationsObserver observer;
    observer.MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    observer.MarkAsSeen("chair");
    const SerializedNotificationsData saved = observer.Serialize();
    EXPECT_EQ(saved.SeenIdentifiers, std::vector<std::string>{"chair"});

    NotificationsObserver next;
    next.MarkAsUnseen(NotificationType::Equipment, kChairAndLamp);
    next.Deserialize(nullptr);
    EXPECT_TRUE(next.IsUnseen("chair")) << "no record changes nothing";
    next.Deserialize(&saved);
    EXPECT_TRUE(next.IsSeen("chair"));
    EXPECT_FALSE(next.IsAnyUnseen(kChairAndLamp)) << "the unseen sets are rebuilt from the game";
    EXPECT_FALSE(next.AreSkinNotificationsEnabled()) << "without to-do lists new looks carry no badge";
}

}  // namespace
}  // namespace veloria
