#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/cancellation.h"
#include "engine/tween/tween.h"

#include <boost/describe/class.hpp>

#include <deque>
#include <functional>
#include <memory>

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace veloria {

/// The wait overlay over a slow operation (a store purchase, deleting the account, changing the language):
/// a dark cover with a circle that fills and empties, shown until every condition handed to it holds.
class AsyncOperationIndicator : public engine::Component {
public:
    /// A condition to wait for. The same condition handed twice while it waits is asked for once.
    using DoneCondition = std::shared_ptr<const std::function<bool()>>;

    [[nodiscard]] static DoneCondition Condition(std::function<bool()> isDone) {
        return std::make_shared<const std::function<bool()>>(std::move(isDone));
    }
    /// Shows the indicator made last until `isDone` (and every condition before it) holds; nothing without
    /// an indicator.
    static void ShowLoading(DoneCondition isDone);
    [[nodiscard]] static AsyncOperationIndicator* Instance();

    [[nodiscard]] bool IsInUse() const { return _isInUse; }
    [[nodiscard]] std::size_t WaitingCount() const { return _conditions.size(); }
    [[nodiscard]] const char* TypeName() const override { return "AsyncOperationIndicator"; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(DoneCondition isDone);
    void StartSpinning();
    void Stop();
    engine::Task<> CheckConditions(engine::CancellationToken token);

    engine::RectTransform* _blackBG = nullptr;
    engine::Image* _circleImage = nullptr;
    std::deque<DoneCondition> _conditions;
    engine::CancellationSource _cts;
    engine::Sequence _spin;
    bool _isInUse = false;

    BOOST_DESCRIBE_CLASS(AsyncOperationIndicator, (), (), (), (_blackBG, _circleImage))
};

}  // namespace veloria
