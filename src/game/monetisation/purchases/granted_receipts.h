#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace veloria {

/// The receipts whose purchases the saved game has already granted (`ShopData.GrantedReceipts`). A receipt
/// stays until the store has been told and no delayed-purchase line holds it, so a purchase the store
/// delivers again is never granted twice.
class GrantedReceipts {
public:
    [[nodiscard]] bool Contains(const std::string& receipt) const {
        return std::ranges::find(_receipts, receipt) != _receipts.end();
    }
    void Add(const std::string& receipt) {
        if (!Contains(receipt)) _receipts.push_back(receipt);
    }
    void Remove(const std::string& receipt) { std::erase(_receipts, receipt); }

    [[nodiscard]] const std::vector<std::string>& All() const { return _receipts; }
    void Restore(std::vector<std::string> receipts) { _receipts = std::move(receipts); }

private:
    std::vector<std::string> _receipts;
};

}  // namespace veloria
