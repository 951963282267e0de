#pragma once

#include "engine/core/random.h"

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace veloria {

/// An item of a weighted pick (an influencer card, a slot's reward).
class IRandomizedByWeight {
public:
    virtual ~IRandomizedByWeight() = default;
    /// Not negative; an item of weight 0 is picked only when nothing else can be.
    [[nodiscard]] virtual float RandomWeight() const = 0;
};

/// A bare weight as an item of a weighted pick.
class RandomizedByWeightWrapper final : public IRandomizedByWeight {
public:
    explicit RandomizedByWeightWrapper(float weight) : _weight(weight) {}
    [[nodiscard]] float RandomWeight() const override { return _weight; }

private:
    float _weight;
};

/// The index picked with chances in proportion to the weights; -1 when there are none. The first item wins
/// ties, and a roll that float rounding leaves past the last item picks the last item with a positive weight.
[[nodiscard]] int GetRandomItemIndex(std::span<const float> weights, engine::Random& random);

/// The same over items that carry their weight (values, pointers or smart pointers).
template <class Item>
[[nodiscard]] int GetRandomItemIndex(std::span<const Item> items, engine::Random& random) {
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const auto& item : items) {
        if constexpr (std::is_base_of_v<IRandomizedByWeight, Item>) {
            weights.push_back(item.RandomWeight());
        } else {
            weights.push_back(item->RandomWeight());
        }
    }
    return GetRandomItemIndex(std::span<const float>(weights), random);
}

/// The picked item, or null for an empty sequence.
template <class Item>
[[nodiscard]] const Item* GetRandomItem(std::span<const Item> items, engine::Random& random) {
    const int index = GetRandomItemIndex(items, random);
    return index < 0 ? nullptr : &items[static_cast<std::size_t>(index)];
}

/// An element picked uniformly, or null for an empty sequence.
template <class Item>
[[nodiscard]] const Item* GetRandomElement(std::span<const Item> items, engine::Random& random) {
    if (items.empty()) return nullptr;
    return &items[static_cast<std::size_t>(
        random.Range(std::int64_t{0}, static_cast<std::int64_t>(items.size()) - 1))];
}

/// True with a chance of `percent` in 100. Throws `std::out_of_range` for a percent outside 0 to 100.
[[nodiscard]] bool RandomFromPercent(int percent, engine::Random& random);

}  // namespace veloria
