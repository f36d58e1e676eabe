#include "stand_ins/store/store_stand_in.h"

#include "engine/core/statics.h"
#include "models/economy/store_receipt.h"
#include "support/ui_test.h"

namespace zubo {
namespace {

constexpr std::string_view Key = "test-signing-key";

// Writes down what the store tells it, and answers each purchase as it is told.
class ListenerSpy final : public platform::StoreListener {
 public:
  void OnInitialized() override { Calls.push_back("OnInitialized"); }
  void OnInitializeFailed(platform::StoreInitFailure reason, const std::string&) override {
    Calls.push_back(fmt::format("OnInitializeFailed({})", static_cast<int>(reason)));
  }
  platform::ProcessingResult ProcessPurchase(const platform::StoreProduct& product) override {
    Calls.push_back("ProcessPurchase(" + product.Definition.Id + ")");
    Delivered.push_back(product);
    return Answer;
  }
  void OnPurchaseFailed(const platform::StoreProduct& product,
                        platform::StorePurchaseFailure reason) override {
    Calls.push_back(
        fmt::format("OnPurchaseFailed({}, {})", product.Definition.Id, static_cast<int>(reason)));
  }

  std::vector<std::string> Calls;
  std::vector<platform::StoreProduct> Delivered;
  platform::ProcessingResult Answer = platform::ProcessingResult::Pending;
};

const std::vector<platform::ProductDefinition> Products = {
    {"qx2_pileofcrystals", platform::ProductKind::Consumable},
    {"qx2_weekly", platform::ProductKind::Subscription},
};

class StoreStandInTest : public engine::WithUi<engine::EngineTest> {
 protected:
  // A start of the game: a new store, initialised.
  StoreStandIn& Start(ListenerSpy& listener) {
    StoreStandIn& store = Object::Create("Store").Add<StoreStandIn>(std::string(Key));
    store.Initialize(Products, listener);
    RunFrames(2);
    return store;
  }

  void Pay(StoreStandIn& store, const std::string& productId) {
    store.InitiatePurchase(productId, "1001");
    RunFrames();
    Tap("StoreBuyButton");
    RunFrames(2);
  }

  ListenerSpy _first;
  ListenerSpy _second;
};

TEST_F(StoreStandInTest, SignsAReceiptForTheAccountAndKeepsItUntilConfirmed) {
  StoreStandIn& store = Start(_first);
  Pay(store, "qx2_pileofcrystals");
  ASSERT_EQ(_first.Delivered.size(), 1);
  const auto receipt = StoreReceipt::Parse(_first.Delivered[0].Receipt);
  ASSERT_TRUE(receipt);
  EXPECT_TRUE(receipt->IsSignedWith(Key));
  EXPECT_EQ(receipt->AccountId, "1001");
  EXPECT_EQ(receipt->TransactionId, _first.Delivered[0].TransactionId);
  EXPECT_EQ(receipt->RenewsUntil, 0);

  // The game ends before it confirms: the next start delivers the same purchase again.
  store.Host().DestroyNow();
  StoreStandIn& next = Start(_second);
  ASSERT_EQ(_second.Delivered.size(), 1);
  EXPECT_EQ(_second.Delivered[0].Receipt, _first.Delivered[0].Receipt);
  next.ConfirmPendingPurchase("qx2_pileofcrystals");
  EXPECT_TRUE(next.OpenPurchases().empty());

  next.Host().DestroyNow();
  ListenerSpy third;
  Start(third);
  EXPECT_THAT(third.Calls, testing::ElementsAre("OnInitialized"));
}

TEST_F(StoreStandInTest, ForgetsAPurchaseAnsweredComplete) {
  _first.Answer = platform::ProcessingResult::Complete;
  StoreStandIn& store = Start(_first);
  Pay(store, "qx2_weekly");
  EXPECT_TRUE(store.OpenPurchases().empty());
  const auto receipt = StoreReceipt::Parse(_first.Delivered.at(0).Receipt);
  ASSERT_TRUE(receipt);
  EXPECT_GT(receipt->RenewsUntil, receipt->PurchasedAt);
}

TEST_F(StoreStandInTest, FailsWithoutAReceiptWhenThePlayerDoesNotPay) {
  struct Case {
    std::string_view Name;
    std::function<void(StoreStandIn&)> Act;
    platform::StorePurchaseFailure Reason;
  };
  const Case cases[] = {
      {"cancel", [this](StoreStandIn&) { Tap("StoreCancelButton"); },
       platform::StorePurchaseFailure::UserCancelled},
      {"declined",
       [this](StoreStandIn&) {
         StoreScript::Change({.NextPayments = StoreScript::Payment::Declined});
         Tap("StoreBuyButton");
       },
       platform::StorePurchaseFailure::PaymentDeclined},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    ListenerSpy listener;
    StoreStandIn& store = Start(listener);
    store.InitiatePurchase("qx2_pileofcrystals", "1001");
    RunFrames();
    test.Act(store);
    RunFrames(2);
    EXPECT_THAT(listener.Calls,
                testing::ElementsAre("OnInitialized",
                                     fmt::format("OnPurchaseFailed(qx2_pileofcrystals, {})",
                                                 static_cast<int>(test.Reason))));
    EXPECT_TRUE(store.OpenPurchases().empty());
    EXPECT_FALSE(store.IsAsking());
    store.Host().DestroyNow();
    StoreScript::Change({});
  }
}

TEST_F(StoreStandInTest, RecordsNoSignature) {
  StoreStandIn& store = Start(_first);
  Pay(store, "qx2_pileofcrystals");
  const auto receipt = StoreReceipt::Parse(_first.Delivered.at(0).Receipt);
  ASSERT_TRUE(receipt);
  const std::vector<std::string> lines = store.Recorder().Lines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(receipt->Signature), std::string::npos) << line;
    EXPECT_EQ(line.find(Key), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zubo
