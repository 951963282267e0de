#pragma once

#include "game/framework/seams/i_shop_navigation.h"

#include <string>
#include <vector>

namespace veloria::testing {

/// The way to the shop, recording where each request asked to go.
class FakeShopNavigation final : public IShopNavigation {
public:
    struct Request {
        ShopBlock block;
        std::string source;
        IReturnableWindow* returnTo;
    };
    bool OpenShopAt(ShopBlock block, const std::string& source, IReturnableWindow* returnTo) override {
        requests.push_back({block, source, returnTo});
        return opens;
    }
    [[nodiscard]] bool HasShop() const override { return present; }
    std::vector<Request> requests;
    bool present = true;
    bool opens = true;
};

}  // namespace veloria::testing
