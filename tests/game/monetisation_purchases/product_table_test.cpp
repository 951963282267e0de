// The shipped product table against the store's catalogue: what is sold is granted, and what is granted is
// sold.
#include "game/monetisation/purchases/product_handler.h"

#include "engine/data/json_describe.h"
#include "platform/store_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using veloria::ProductHandler;

// Uses EXPECT because ASSERT returns without a value and so cannot stand in a function that
// returns a handler. After a failed read the test goes on with whatever was loaded, and the
// message carries the parser's error.
ProductHandler LoadTable() {
    std::ifstream in(VELORIA_SOURCE_DIR "/content/design/ProductHandler.json");
    std::stringstream text;
    text << in.rdbuf();
    ProductHandler handler;
    std::string error;
    EXPECT_TRUE(engine::OverwriteFromJsonText(text.str(), handler, &error)) << error;
    return handler;
}

TEST(ProductTable, EveryPaidRowIsInTheCatalogueWithItsTypeAndEveryCatalogueEntryHasARow) {
    const ProductHandler table = LoadTable();
    const auto catalogue =
        platform::LoadStoreCatalogue(VELORIA_SOURCE_DIR "/content/platform/store_catalogue.json");
    ASSERT_TRUE(catalogue.Ok()) << catalogue.error;
    // Gathers the paid names on the way through, so the catalogue can be checked against the table
    // in the opposite direction afterwards.
    std::set<std::string> rows;
    for (const auto& row : table.Configs()) {
        rows.insert(row.ProductName);
        EXPECT_EQ(row.ProductName.find("free"), std::string::npos) << "a paid id never reads as free";
        EXPECT_EQ(row.ProductName.rfind("talvenko.veloria.", 0), 0u) << row.ProductName;
        const auto entry = std::ranges::find(catalogue.products, row.ProductName, &platform::Product::id);
        // Stops the test here, since the next line dereferences the iterator.
        ASSERT_NE(entry, catalogue.products.end()) << row.ProductName << " is not sold";
        EXPECT_EQ(entry->type, row.ProductType) << row.ProductName;
        EXPECT_LE(row.Rewards.size(), 1u) << row.ProductName << ": a lot gives one reward";
        // A paid row may have no rewards at all, so the list is tested before front() is called.
        if (row.ProductName.find("lootbox") != std::string::npos && !row.Rewards.empty())
            EXPECT_EQ(row.Rewards.front().GetRewardType(), veloria::RewardType::Lootbox) << row.ProductName;
    }
    for (const auto& product : catalogue.products) EXPECT_TRUE(rows.contains(product.id)) << product.id;
    for (const auto& row : table.FreeConfigs()) {
        EXPECT_NE(row.ProductName.find("free"), std::string::npos) << row.ProductName;
        EXPECT_TRUE(table.IsProductFree(row.ProductName));
        // Compares addresses, not contents: the lookup has to return this very row. Two free rows
        // sharing a name would fail, as one answer cannot equal both.
        EXPECT_EQ(table.GetProductById(row.ProductName), &row);
        EXPECT_EQ(row.Rewards.size(), 1u) << row.ProductName;
    }
}

}  // namespace
