// The catalogue and the store wrapper over the local store: what is registered and priced,
// what a purchase grants and when, restores, and the wrapper's faults that are mended (an
// initialisation that survives a purchase request, grants only for the store's confirmed
// transactions and once each, products matched by id).
#include "shop/store/iap_type.h"
#include "shop/store/store_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace fq {
namespace {

using storetest::StoreFixture;

// Runs BillingInstance against a local store from request to grant, with StoreFixture supplying
// the store, the clock, the saved values and the game's PurchasingProduct flag, called the blocker
// here. Create only begins the set-up, and the store answers while Frames advances time, so the
// tests step frames before they look for a price or a grant. A confirmed purchase changes the
// balance and leaves a marker in Prefs. Those saved values and store.json are separate records,
// and the restart tests put one back, remove it or keep it without the other to see which of them
// decides a grant.
struct BillingTest : ::testing::Test, StoreFixture {};

// Reads the static table directly, with no store running, so it uses plain TEST and not the
// fixture.
TEST(StoreCatalogue, HoldsTheHundredAndTenProductsInOrderWithTheirIdsKindsAndAmounts) {
    const std::vector<WFIAP>& data = IAPData::Data();
    ASSERT_EQ(data.size(), 110u);
    struct Row {
        size_t index;
        const char* name;
        const char* id;
        StoreProductType type;
        IAPType iapType;
        int currency;
    };
    constexpr auto C = StoreProductType::Consumable;
    constexpr auto N = StoreProductType::NonConsumable;
    // A sample of the table that includes its first and last index. A product inserted or removed
    // in the middle shifts the later rows and fails here even if the count is put right.
    const Row rows[] = {
        {0, "Chicken Pre-Reg", "fennoquaychicken", N, IAPType::ChickenPreReg, 0},
        {2, "Coins 2", "fennoquaycoin2", C, IAPType::PouchCoins, 17500},
        {7, "Gems 3", "fennoquaygem3", C, IAPType::CrateGems, 1200},
        {13, "DeadsnookerUnlockEarly", "fqy.merc", N, IAPType::RedRobotManEarlyUnlock, 0},
        {18, "ScratchUnlockEarly", "fqy.scratch", N, IAPType::PsychoBearEarlyUnlock, 0},
        {19, "fqy.tier1.multi2", "fqy.tier1.multi2", C, IAPType::Tier1Multi2, 30},
        {22, "fqy.tier1.multi5", "fqy.tier1.multi5", C, IAPType::Tier1Multi5, 70},
        {42, "fqy.tier6.multi5", "fqy.tier6.multi5", C, IAPType::Tier6Multi5, 8500},
        {43, "fqy.gun3.a", "fqy.gun3.a", N, IAPType::FlameWarA, 0},
        {108, "fqy.scratch.b", "fqy.scratch.b", N, IAPType::ScratchB, 0},
        {109, "fqy.trialbundle1", "fqy.trialbundle1", N, IAPType::ArmstrongTrialPack, 0},
    };
    for (const Row& row : rows) {
        const WFIAP& iap = data[row.index];
        EXPECT_EQ(iap.name, row.name) << row.index;
        EXPECT_EQ(iap.androidSKU, row.id) << row.index;
        EXPECT_EQ(iap.iOSSKU, row.id) << row.index;
        EXPECT_TRUE(iap.amazonSKU.empty());
        EXPECT_EQ(iap.type, row.type) << row.index;
        EXPECT_EQ(iap.iapType, row.iapType) << row.index;
        EXPECT_EQ(iap.currencyGained, row.currency) << row.index;
        EXPECT_EQ(iap.price, "Buy");
        // The marker key is the word Purchase with the store id straight after it, so row 2 gives
        // Purchasefennoquaycoin2. The key is saved on the device, so changing the prefix or an id
        // would leave earlier markers unfound.
        EXPECT_EQ(iap.MarkerKey(), std::string("Purchase") + row.id);
    }
    // A set drops repeats, so its size reaches 110 only if no id occurs twice. Purchases are
    // matched by id, and a repeated one could not tell two products apart.
    std::set<std::string> ids;
    for (const WFIAP& iap : data)
        ids.insert(iap.androidSKU);
    EXPECT_EQ(ids.size(), 110u) << "every store id once";
}

TEST_F(BillingTest, CreateRegistersThePricedCatalogueAndRunsQueuedActionsOnce) {
    int ran = 0;
    BillingInstance::OnPurchasesSetUp([&ran] { ++ran; });
    // Calling an empty std::function throws, so the queue has to pass over this entry and still
    // run the action before it.
    BillingInstance::OnPurchasesSetUp(nullptr); // queued and skipped
    EXPECT_FALSE(BillingInstance::IsInitialized());
    BillingInstance::Create();
    EXPECT_EQ(BillingInstance::products.size(), 110u);
    EXPECT_FALSE(BillingInstance::IsInitialized()) << "not before the store has answered";
    // The store's answer arrives during these frames. Initialisation, the prices and the queued
    // actions all depend on it.
    Frames(0.1f);
    ASSERT_TRUE(BillingInstance::IsInitialized());
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Product("Coins 2").price, "\u00a34.99");
    EXPECT_EQ(Product("Coins 2").priceNoSymbol, "4.99");
    EXPECT_EQ(Product("Chicken Pre-Reg").price, "") << "the gift has no price";
    for (const WFIAP* iap : BillingInstance::products) {
        if (iap->iapType != IAPType::ChickenPreReg) {
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the price begins with the pound sign.
            EXPECT_EQ(iap->price.rfind("\u00a3", 0), 0u) << iap->name << " is not for sale: " << iap->price;
        }
    }
    BillingInstance::OnPurchasesSetUp([&ran] { ++ran; });
    EXPECT_EQ(ran, 2) << "once initialised an action runs at once";
    // A second Create must not run the earlier actions again, so the count stays at 2: one run
    // from the queue and one immediate.
    BillingInstance::Create();
    Frames(0.1f);
    EXPECT_EQ(ran, 2);
}

TEST_F(BillingTest, APurchaseGrantsOnceAfterTheStoreConfirmsAndTheBlockerFallsThreeSecondsLater) {
    Initialise();
    // A balance other than zero shows that grants are added and not written over it: 100 + 17500 =
    // 17600, and 35100 after the second purchase.
    SaveData::SetCoins(100);
    BillingInstance::RequestPurchase(Product("Coins 2"));
    EXPECT_TRUE(game.PurchasingProduct);
    EXPECT_TRUE(store->SheetShowing());
    Frames(1.0f);
    EXPECT_EQ(SaveData::Coins(), 100) << "nothing before the sheet is answered";
    store->SheetBuy();
    Frames(0.1f);
    EXPECT_EQ(SaveData::Coins(), 17600);
    EXPECT_TRUE(Product("Coins 2").HasBeenPurchased());
    EXPECT_TRUE(SaveData::IapPurchased());
    EXPECT_TRUE(store->OpenTransactions().empty()) << "the granted transaction is closed";
    // One entry means one save, and its value of 1 means the transaction was still open at that
    // moment. Closing before saving would lose the purchase if the game died in between, because
    // the store would not hand it over again.
    EXPECT_EQ(openAtSave, std::vector<size_t>{1}) << "the grant is saved once, before the transaction closes";
    EXPECT_TRUE(game.PurchasingProduct) << "the blocker waits out its three seconds";
    // The steps since the request now add up to 3.1 seconds, but only 2.1 since the sheet was
    // answered. The three seconds therefore run from the request.
    Frames(2.0f);
    EXPECT_FALSE(game.PurchasingProduct);

    // Handing the same transaction over again pays nothing more.
    StorePurchaseEvent again{*store->WithID("Coins 2"), store->WithID("Coins 2")->transactionId};
    // The repeat is recognised by its transaction id. The product's marker could not decide it,
    // since the marker is also set when the next purchase of the same pack has to pay.
    BillingInstance::Instance().ProcessPurchase(again);
    EXPECT_EQ(SaveData::Coins(), 17600);

    // A consumable bought again is granted again.
    BillingInstance::RequestPurchase(Product("Coins 2"));
    store->SheetBuy();
    Frames(0.1f);
    EXPECT_EQ(SaveData::Coins(), 35100);
}

TEST_F(BillingTest, CancelledFailedUnknownAndEarlyRequestsGrantNothingAndDropTheBlocker) {
    BillingInstance::Create(); // the store has not answered yet
    BillingInstance::RequestPurchase(Product("Coins 1"));
    EXPECT_FALSE(game.PurchasingProduct) << "not initialised: the blocker drops at once";
    Frames(0.1f);
    // Zeroed after the early request, so the balance check at the end covers the cancelled,
    // failed, unsold and unknown purchases together.
    SaveData::SetCoins(0);

    BillingInstance::RequestPurchase(Product("Coins 1"));
    store->SheetCancel();
    Frames(0.1f);
    EXPECT_FALSE(game.PurchasingProduct) << "a cancel lowers the blocker at once";
    // A timed release left over from the cancelled request could lower the blocker under a later
    // one.
    EXPECT_FALSE(BillingInstance::Instance().BlockerReleasePending());

    store->SetAnswer(StoreAnswer::Fail);
    BillingInstance::RequestPurchase(Product("Coins 1"));
    Frames(0.1f);
    EXPECT_FALSE(game.PurchasingProduct);

    BillingInstance::RequestPurchase(Product("Chicken Pre-Reg")); // listed, not for sale
    // No frame is stepped first: a product that is not for sale is refused within the request
    // itself.
    EXPECT_FALSE(game.PurchasingProduct);

    StoreProduct stranger;
    stranger.definitionId = stranger.storeSpecificId = "fqy.unknown";
    // Raised by hand because no request was made for this product. Without it the check that the
    // blocker falls would pass without testing anything.
    game.PurchasingProduct = true;
    // An unknown product is still answered Complete. Any other answer would leave the transaction
    // open, and the store would hand it over again at the next start.
    EXPECT_EQ(BillingInstance::Instance().ProcessPurchase({stranger, "T-1"}),
              StoreProcessingResult::Complete);
    EXPECT_FALSE(game.PurchasingProduct);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_FALSE(Product("Coins 1").HasBeenPurchased());
}

TEST_F(BillingTest, APurchaseRequestDoesNotEndAWaitForTheNetwork) {
    // With no network Create leaves the wrapper waiting, a state apart from the one where the
    // store has been started but has not answered.
    online = false;
    BillingInstance::Create();
    EXPECT_TRUE(BillingInstance::Instance().WaitingToInitialise());
    // This request is refused and drops the blocker, but it must leave the waiting state alone. If
    // it cleared it, nothing would start the store when the network returns.
    BillingInstance::RequestPurchase(Product("Coins 1"));
    EXPECT_FALSE(game.PurchasingProduct);
    online = true;
    // Long enough for the wrapper to notice the network and for the store to answer.
    Frames(3.5f);
    EXPECT_FALSE(BillingInstance::Instance().WaitingToInitialise());
    EXPECT_TRUE(BillingInstance::IsInitialized()) << "the store comes up once the network is back";
}

// The second request comes at 2 seconds. At 4 seconds the first one's three have run out, yet the
// blocker must stay up. It is due down at 5, and the last check is made at 5.2. A release timed
// for the first request and left running would lower it at 3.
TEST_F(BillingTest, TwoQuickRequestsKeepTheBlockerUpUntilThreeSecondsAfterTheSecond) {
    Initialise();
    store->SetAnswer(StoreAnswer::Buy);
    BillingInstance::RequestPurchase(Product("Coins 1"));
    Frames(2.0f);
    BillingInstance::RequestPurchase(Product("Gems 1"));
    Frames(2.0f);
    EXPECT_TRUE(game.PurchasingProduct);
    Frames(1.2f);
    EXPECT_FALSE(game.PurchasingProduct);
    EXPECT_EQ(SaveData::Gems(), 100);
}

TEST_F(BillingTest, RestoreGrantsReceiptsWithoutAMarkerByIdAndSurvivesARestart) {
    int restored = 0;
    // One number records both outcome and count: each success adds 1 and each failure takes away
    // 100, so a restored value of exactly 1 means one call that reported true.
    auto done = [&restored](bool ok) { restored += ok ? 1 : -100; };
    BillingInstance::RestorePurchases(done);
    EXPECT_EQ(restored, -100) << "before initialisation a restore reports false";
    restored = 0;

    Initialise();
    store->SetAnswer(StoreAnswer::Buy);
    BillingInstance::RequestPurchase(Product("Coins 3"));
    // Waits past the three seconds, so the blocker is down before the restart and the last check
    // can show that a restore does not leave it up.
    Frames(3.2f);
    ASSERT_EQ(SaveData::Coins(), 75000);

    // Only the store is replaced. The saved values stay, so the marker from the first grant is
    // still there and the restore passes over the receipt.
    OpenStore(); // a restart: a new store over the same receipts
    Initialise();
    BillingInstance::RestorePurchases(done);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(SaveData::Coins(), 75000) << "a receipt already granted here grants nothing";

    // The same account on a device that never granted it (the marker gone).
    Prefs().DeleteKey(Product("Coins 3").MarkerKey());
    // With the receipt present and the marker gone the restore pays again: 75000 + 75000 = 150000.
    // The grant also writes the marker back.
    BillingInstance::RestorePurchases(done);
    EXPECT_EQ(SaveData::Coins(), 150000) << "the receipt's own product, and only it";
    EXPECT_EQ(SaveData::Gems(), 0);
    EXPECT_TRUE(Product("Coins 3").HasBeenPurchased());
    EXPECT_FALSE(game.PurchasingProduct);
}

// The game killed while a purchase is between its grant and its close: after the restart the
// store hands the purchase over again. Killed once the grant had reached the disk, it is only
// closed; killed before that, it is granted then. Either way it pays exactly once.
TEST_F(BillingTest, AKillBetweenGrantAndCloseNeverPaysTwiceNorLosesThePurchase) {
    using Values = std::unordered_map<std::string, eng::StoredValue>;
    // Puts a snapshot of the saved values back. Everything is deleted first, because a key written
    // after the snapshot, such as a purchase marker, would otherwise survive the supposed kill.
    auto restore = [](const Values& values) {
        Prefs().DeleteAll();
        for (const auto& [key, value] : values)
            std::visit(
                [&key](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // Only the branch for the held type is compiled. An ordinary if would also
                    // have to compile SetInt with a string and would not build.
                    if constexpr (std::is_same_v<T, int>)
                        Prefs().SetInt(key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        Prefs().SetFloat(key, v);
                    else
                        Prefs().SetString(key, v);
                },
                value);
        // Comes after the values are written back, since the balance checks that follow read
        // through SaveData.
        SaveData::ResetWFSaveClasses();
    };
    // Copies the raw bytes of a file. A file that cannot be opened gives an empty string and no
    // error.
    auto readFile = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (bool grantFlushed : {true, false}) {
        SCOPED_TRACE(grantFlushed ? "killed after the grant was saved" : "killed before the grant was saved");
        // Both records are cleared for each pass, so markers and transactions from the first pass
        // cannot affect the second.
        SaveData::DeleteAllData();
        std::filesystem::remove(folder.path / "store.json");
        OpenStore();
        Initialise();
        SaveData::SetCoins(100);
        // A copy, not a reference, taken with 100 coins and before the request. In the second pass
        // it stays as it is and stands for a disk the grant never reached.
        Values prefsOnDisk = Prefs().Values(); // the last flush before the purchase
        std::string storeOnDisk;
        onSave = [&] {
            // The game dies in this flush, or just after it, before the close.
            if (grantFlushed)
                prefsOnDisk = Prefs().Values();
            // Copied in both passes while the transaction is still open, so the store's file
            // always says the purchase was not closed. Only the saved values differ between the
            // passes.
            storeOnDisk = readFile(folder.path / "store.json");
        };
        store->SetAnswer(StoreAnswer::Buy);
        BillingInstance::RequestPurchase(Product("Coins 1"));
        Frames(0.1f);
        // Later saves would overwrite the snapshots, and the hook refers to locals of this pass,
        // so it must not outlive them.
        onSave = nullptr;
        // The live run finishes normally, 100 + 3000 = 3100, and closes its transaction. The kill
        // is made afterwards, by putting the older snapshots back.
        ASSERT_EQ(SaveData::Coins(), 3100);
        ASSERT_TRUE(store->OpenTransactions().empty());

        // The restart: the saved values and the store's file as they were at the kill.
        restore(prefsOnDisk);
        {
            // The inner block ends the stream's life, which flushes and closes the file before the
            // new store opens it.
            std::ofstream out(folder.path / "store.json", std::ios::binary | std::ios::trunc);
            out << storeOnDisk;
        }
        OpenStore();
        ASSERT_EQ(store->OpenTransactions().size(), 1u) << "the purchase was never closed";
        EXPECT_EQ(SaveData::Coins(), grantFlushed ? 3100 : 100);
        Initialise();
        // Two routes to one sum: with the grant saved, 3100 stays and the transaction is only
        // closed; without it, the purchase handed over again adds 3000 to 100.
        EXPECT_EQ(SaveData::Coins(), 3100) << "paid exactly once";
        EXPECT_TRUE(store->OpenTransactions().empty()) << "handed over again, it is closed";

        // A further restart hands nothing over and pays nothing.
        OpenStore();
        Initialise();
        EXPECT_EQ(SaveData::Coins(), 3100);
    }
}

// The store's file lost while the saved values stay: its new transactions are not taken for
// ones granted before.
TEST_F(BillingTest, AStoreFileStartedAfreshStillGrantsItsPurchases) {
    Initialise();
    store->SetAnswer(StoreAnswer::Buy);
    SaveData::SetCoins(0);
    BillingInstance::RequestPurchase(Product("Coins 1"));
    Frames(3.2f);
    ASSERT_EQ(SaveData::Coins(), 3000);
    // Removed before the new store opens, so that one starts with no history while the saved
    // record of the first grant remains.
    std::filesystem::remove(folder.path / "store.json");
    OpenStore();
    Initialise();
    store->SetAnswer(StoreAnswer::Buy);
    BillingInstance::RequestPurchase(Product("Coins 1"));
    Frames(0.1f);
    // 3000 + 3000 = 6000 needs a transaction id different from the first. If a fresh file began
    // again with the same ids, this purchase would look granted already and pay nothing.
    EXPECT_EQ(SaveData::Coins(), 6000);
}

TEST_F(BillingTest, PricesAndReceiptsFollowTheProductIdWhateverTheStoresOrder) {
    // A store that lists the products in another order than they were registered.
    struct Quiet : StoreListener {
        void OnInitialized(LocalStore&, LocalStore&) override {}
        void OnInitializeFailed(StoreInitFailureReason, const std::string&) override {}
        // Complete closes the Gems 2 purchase made below without paying anything. Its receipt
        // stays in the store, and that is what the later restore finds.
        StoreProcessingResult ProcessPurchase(const StorePurchaseEvent&) override {
            return StoreProcessingResult::Complete;
        }
        void OnPurchaseFailed(const StoreProduct&, const StorePurchaseFailureDescription&) override {}
    } quiet;
    LocalStoreSettings settings;
    settings.file = folder.path / "other.json";
    LocalStore reversed(std::move(settings));
    StoreConfiguration configuration;
    const std::vector<WFIAP>& data = IAPData::Data();
    // Registered backwards, so the store's first product is the catalogue's last. Pairing the two
    // lists by position would put the trial bundle's price on the pre-registration gift.
    for (auto it = data.rbegin(); it != data.rend(); ++it)
        configuration.AddProduct(it->name, it->type, {{kGooglePlayStore, it->androidSKU}});
    reversed.Initialize(quiet, std::move(configuration));
    reversed.Tick();
    reversed.SetAnswer(StoreAnswer::Buy);
    reversed.InitiatePurchase("Gems 2");
    reversed.Tick();

    BillingInstance::Create();
    // Called by hand with the reversed store as the one that answered. The wrapper must take
    // prices and receipts from the store it is given here.
    BillingInstance::Instance().OnInitialized(reversed, reversed);
    EXPECT_EQ(Product("Coins 1").price, "\u00a30.99");
    EXPECT_EQ(Product("fqy.trialbundle1").price, "\u00a34.99");
    // An empty callback is allowed. Only the Gems 2 receipt exists, so the gems rise to 450 and
    // the coins stay at 0.
    BillingInstance::RestorePurchases({});
    EXPECT_EQ(SaveData::Gems(), 450);
    EXPECT_EQ(SaveData::Coins(), 0);
    BillingInstance::Disconnect(); // before the reversed store goes
}

} // namespace
} // namespace fq
