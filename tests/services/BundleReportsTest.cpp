/*
 * Checks how an item bundle is turned into one resource event. Each table row pairs a report
 * function and a bundle with the exact event expected, and the loop reads that event back from the
 * manager's static Sent list. Added currency is reported as a source with the bundle's amount, a
 * purchase as a sink with its price.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/ReportingEventsManager.h"
#include "shop/ItemBundle.h"
#include "support/EngineTest.h"

namespace vellora {
namespace {

using Resource = ReportingEventsManager::Resource;
using Event = ReportingEventsManager::Event;

class BundleReportsTest : public test::EngineTest {};

TEST_F(BundleReportsTest, ABundleReportsItsAmountTypeAndID) {
    const struct {
        // The report functions also have forms that take an amount and two texts; this pointer
        // type selects the form that takes a bundle.
        void (*report)(const ItemBundle&);
        // Filled by position: ID, amount, price, currency, champion number. The ChampionOffer rows
        // use the last one, where 7 turns the item ID into "Champion7".
        ItemBundle bundle;
        // A source takes the second field, a sink the third: BigBox, 1 piece for 70 gems, reports
        // "70". The item type varies too: tokens bought for 350 gems are VCShop, those with price
        // 0 are IAP, and a BigBox is "Boxes" when paid in gems but "BigBox" when paid in tokens.
        Event sent;
    } cases[] = {
        {&Resource::ReportGemsAdded,
         {"GemsXL", 1500, 0, "", 0},
         {"resource", "source", {{"currency", "Gems"}, {"amount", "1500"}, {"itemType", "IAP"}, {"itemID", "GemsXL"}}}},
        {&Resource::ReportTokensAdded,
         {"TokensM", 10000, 350, "Gems", 0},
         {"resource",
          "source",
          {{"currency", "Tokens"}, {"amount", "10000"}, {"itemType", "VCShop"}, {"itemID", "TokensM"}}}},
        {&Resource::ReportTokensAdded,
         {"TokensS", 1000, 0, "", 0},
         {"resource",
          "source",
          {{"currency", "Tokens"}, {"amount", "1000"}, {"itemType", "IAP"}, {"itemID", "TokensS"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"BigBox", 1, 70, "Gems", 0},
         {"resource", "gems_sink", {{"amount", "70"}, {"itemType", "Boxes"}, {"itemID", "BigBox"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"RarityBadgeRare", 5, 350, "Gems", 0},
         {"resource", "gems_sink", {{"amount", "350"}, {"itemType", "VCShop"}, {"itemID", "RarityBadgeRare"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"InstantCoinsS", 1, 20, "Gems", 0},
         {"resource", "gems_sink", {{"amount", "20"}, {"itemType", "VCShop"}, {"itemID", "InstantCoinsS"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"TokensL", 50000, 1100, "Gems", 0},
         {"resource", "gems_sink", {{"amount", "1100"}, {"itemType", "VCShop"}, {"itemID", "TokensL"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"ChampionOffer", 30, 18, "Gems", 7},
         {"resource", "gems_sink", {{"amount", "18"}, {"itemType", "ShopOffer"}, {"itemID", "Champion7"}}}},
        {&Resource::ReportPurchaseWithGems,
         {"Credibility", 1, 5, "Gems", 0},
         {"resource", "gems_sink", {{"amount", "5"}, {"itemType", "Credibility"}, {"itemID", "Credibility"}}}},
        {&Resource::ReportPurchaseWithTokens,
         {"ChampionOffer", 30, 150, "Tokens", 7},
         {"resource", "tokens_sink", {{"amount", "150"}, {"itemType", "ShopOffer"}, {"itemID", "Champion7"}}}},
        {&Resource::ReportPurchaseWithTokens,
         {"BigBox", 1, 40, "Tokens", 0},
         {"resource", "tokens_sink", {{"amount", "40"}, {"itemType", "BigBox"}, {"itemID", "BigBox"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bundle.ID);
        // Sent is static and outlives each row, so it has to be emptied for the count of one to
        // hold.
        ReportingEventsManager::Sent = {};
        c.report(c.bundle);
        // Has to stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(ReportingEventsManager::Sent.size(), 1u);
        EXPECT_EQ(ReportingEventsManager::Sent.front(), c.sent);
    }
}

} // namespace
} // namespace vellora
