// The local store by itself: what it lists, how a purchase is answered, and what it keeps
// across a restart.
#include "platform/local_store.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

// Drives a LocalStore directly and records what it reports to its listener. Results reach the
// Recorder during Tick and not inside the calls that cause them, so the tests tick before they
// read its lists. The recorder's answer decides whether a purchase handed to it is closed or stays
// open. Opening the store again over the same file stands for a restart.
struct Recorder : StoreListener {
    int initialised = 0;
    std::vector<std::string> processed; // transaction ids
    std::vector<StorePurchaseFailureReason> failures;
    StoreProcessingResult answer = StoreProcessingResult::Complete;

    void OnInitialized(LocalStore&, LocalStore&) override { ++initialised; }
    void OnInitializeFailed(StoreInitFailureReason, const std::string&) override {}
    StoreProcessingResult ProcessPurchase(const StorePurchaseEvent& purchase) override {
        processed.push_back(purchase.transactionId);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct&, const StorePurchaseFailureDescription& failure) override {
        failures.push_back(failure.reason);
    }
};

// One product with a price and one without, to cover both kinds. The first argument is the id the
// game uses, and the pair gives the id under Google Play; WithID accepts either.
StoreConfiguration TwoProducts() {
    StoreConfiguration configuration;
    configuration.AddProduct("Coins 1", StoreProductType::Consumable, {{kGooglePlayStore, "fennoquaycoin1"}});
    configuration.AddProduct("Chicken Pre-Reg", StoreProductType::NonConsumable,
                             {{kGooglePlayStore, "fennoquaychicken"}});
    return configuration;
}

// The store is declared last and so destroyed first, while the listener it reports to and the
// folder holding its file still exist.
struct LocalStoreTest : ::testing::Test {
    platformtest::TempFolder folder;
    Recorder listener;
    std::unique_ptr<LocalStore> store;

    // May be called again in one test to act as a restart. The new store is built before the
    // assignment destroys the old one, so for a moment both exist over the same file.
    void Open() {
        LocalStoreSettings settings;
        settings.file = folder.path / "store.json";
        store = std::make_unique<LocalStore>(std::move(settings));
        store->Initialize(listener, TwoProducts());
        // Delivers the initialised report, along with any purchase left open by an earlier run.
        store->Tick();
    }
};

TEST_F(LocalStoreTest, ListsEveryRegisteredProductWithItsPriceAndAvailability) {
    Open();
    EXPECT_EQ(listener.initialised, 1);
    ASSERT_EQ(store->All().size(), 2u);
    const StoreProduct* coins = store->WithID("Coins 1");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->storeSpecificId, "fennoquaycoin1");
    EXPECT_TRUE(coins->availableToPurchase);
    EXPECT_EQ(coins->localizedPriceString, "\u00a30.99");
    // Compares pointers: both ids must lead to the same entry and not to equal copies.
    EXPECT_EQ(store->WithID("fennoquaycoin1"), coins) << "the store id finds it too";
    EXPECT_FALSE(store->WithID("Chicken Pre-Reg")->availableToPurchase) << "a gift is not for sale";
}

TEST_F(LocalStoreTest, TheSheetAnswersOnTheNextTickAndCancelOrFailureComeBackAsFailures) {
    Open();
    store->InitiatePurchase("Coins 1");
    ASSERT_TRUE(store->SheetShowing());
    EXPECT_EQ(store->SheetShowing()->title, "3,000 Coins");
    EXPECT_EQ(store->SheetShowing()->price, "\u00a30.99");
    // Refused because the first request's sheet is still up. That sheet is left in place, which is
    // why the cancel below still has something to answer.
    store->InitiatePurchase("Coins 1");
    store->SheetCancel();
    EXPECT_TRUE(listener.failures.empty()) << "nothing is reported inside the call";
    store->Tick();
    // Two requests, two failures: the refused second request first, then the cancelled first one.
    EXPECT_EQ(listener.failures, (std::vector{StorePurchaseFailureReason::ExistingPurchasePending,
                                              StorePurchaseFailureReason::UserCancelled}));
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_FALSE(store->WithID("Coins 1")->hasReceipt);

    store->SetAnswer(StoreAnswer::Fail);
    store->InitiatePurchase("Coins 1");
    EXPECT_FALSE(store->SheetShowing()) << "an unattended answer shows no sheet";
    store->InitiatePurchase("Chicken Pre-Reg"); // not for sale
    store->Tick();
    EXPECT_EQ(listener.failures.back(), StorePurchaseFailureReason::PaymentDeclined);
    // The list now runs pending, cancelled, unavailable, declined. The unsold product is reported
    // ahead of the declined payment although it was requested after it, so reports need not follow
    // the order of the requests.
    EXPECT_EQ(listener.failures[2], StorePurchaseFailureReason::ProductUnavailable);
}

TEST_F(LocalStoreTest, ReceiptsAndUnclosedPurchasesOutliveARestart) {
    Open();
    // Pending keeps the transaction open in the store's file, as if the game had ended before
    // closing it.
    listener.answer = StoreProcessingResult::Pending; // granted, but the game ends before closing it
    store->InitiatePurchase("Coins 1");
    store->SheetBuy();
    store->Tick();
    ASSERT_EQ(listener.processed.size(), 1u);
    const std::string transaction = listener.processed[0];
    EXPECT_EQ(store->OpenTransactions(), std::vector{transaction});

    // Clears the lists and sets the answer back to Complete, so the next start both receives the
    // purchase and closes it.
    listener = Recorder{};
    Open();
    EXPECT_TRUE(store->WithID("Coins 1")->hasReceipt);
    EXPECT_EQ(listener.processed, std::vector{transaction}) << "the open purchase is handed over again";
    EXPECT_TRUE(store->OpenTransactions().empty()) << "answered complete, it is closed";

    // Third start: the closed transaction is not handed over again, but the receipt remains, even
    // for a consumable. A restore depends on that.
    listener = Recorder{};
    Open();
    EXPECT_TRUE(listener.processed.empty());
    EXPECT_TRUE(store->WithID("Coins 1")->hasReceipt);
    EXPECT_FALSE(store->WithID("Chicken Pre-Reg")->hasReceipt);
}

TEST_F(LocalStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    {
        // Written before the store is opened, so the unreadable text is what it finds on loading.
        std::FILE* f = std::fopen((folder.path / "store.json").c_str(), "w");
        std::fputs("{ not json", f);
        std::fclose(f);
    }
    Open();
    EXPECT_FALSE(store->WithID("Coins 1")->hasReceipt);
    // The damaged file is kept under a numbered name and not overwritten, and the store still
    // starts, without receipts.
    EXPECT_TRUE(std::filesystem::exists(folder.path / "store.json.damaged-1"));
}

} // namespace
} // namespace fq
