/*
 * Plays the store and the game server around InAppController and checks what becomes of each
 * receipt. A receipt enters through the store listener, waits in the controller, goes to the
 * server once the pump interval has passed, and is confirmed to the store when the reply comes.
 * Deliver, Validated and Answer are these three steps and are called in that order. The fake store
 * records what it was asked to buy and confirm, while the trace collects the events of both
 * controllers as text. Reading the trace empties it, so each expectation covers just what happened
 * since the last read.
 */
#include "progression/purchases/in_app_controller.h"

#include "models/messages/store_messages.h"
#include "progression/purchases/purchase_result_controller.h"
#include "support/event_trace.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

namespace Ops = ClientGameOps;
using platform::ProcessingResult;
using enum InAppProductType;

// The test answers for it; it writes down what it is asked.
class FakeStore final : public platform::Store {
 public:
  // Turns each definition into a product that can be bought and keeps the listener, through which
  // the tests later speak as the store. It never calls the listener back, so a test has to report
  // success or failure of the start by itself.
  void Initialize(std::vector<platform::ProductDefinition> products,
                  platform::StoreListener& listener) override {
    Listener = &listener;
    for (auto& definition : products) {
      _products.push_back({.Definition = definition,
                           .StoreSpecificId = "fake." + definition.Id,
                           .AvailableToPurchase = true,
                           .LocalizedPrice = 1.99,
                           .IsoCurrencyCode = "EUR"});
    }
  }
  void Detach(platform::StoreListener& /*listener*/) override { Listener = nullptr; }
  const std::vector<platform::StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const std::string& productId, const std::string&) override {
    Initiated.push_back(productId);
  }
  void ConfirmPendingPurchase(const std::string& productId) override {
    Confirmed.push_back(productId);
  }

  // Makes the product as the store hands it over after payment: a copy of the listed one with
  // receipt and transaction filled in, so "t1" gives the receipt "receipt-t1". The search result
  // is used unchecked, so the type must be among the products given to Initialize.
  platform::StoreProduct Paid(InAppProductType type, std::string transaction) const {
    platform::StoreProduct product =
        *std::ranges::find(_products, InAppController::ItemKeyOf(type),
                           [](const platform::StoreProduct& each) { return each.Definition.Id; });
    // The receipt is built first, because the next line moves the transaction text away.
    product.Receipt = "receipt-" + transaction;
    product.TransactionId = std::move(transaction);
    return product;
  }

  platform::StoreListener* Listener = nullptr;
  std::vector<std::string> Initiated;
  std::vector<std::string> Confirmed;

 private:
  std::vector<platform::StoreProduct> _products;
};

// Holds the store in a base class of its own. Bases are built in the order they are listed and
// destroyed in reverse, so the store exists before ScriptedClientTest is set up and is still there
// while that base is torn down.
struct FakeStoreHolder {
  FakeStore _store;
};

class InAppControllerTest : protected FakeStoreHolder, public ScriptedClientTest {
 protected:
  void SetUp() override {
    // The same three products go into both the configuration and the account's active offers.
    for (const auto type : {PileOfCrystals, ChestOfCrystals, Weekly}) {
      InAppProduct product;
      product.InAppProductType = type;
      product.Reward.Resource.Currency.Hard = 80;
      _config.InAppProducts.Add(type, product);
      _account.AccountInfo.ActiveInAppOffers.Add(type, product);
    }
    LogIn();
    Object& root = Object::Create("ZuBo");
    _controller = root.Add<InAppController>(_store);
    _results = root.Add<PurchaseResultController>();
    _controller->InitializePurchasing();
    // The fake store reports nothing after InitializePurchasing, so the test says that the start
    // succeeded.
    _controller->OnInitialized();
    _trace.Watch("Succeeded", InAppController::PurchaseItemSuccessful);
    _trace.Watch("Failed", InAppController::PurchaseItemFailed);
    _trace.Watch("Shown", PurchaseResultController::InAppProductPurchaseSucceeded);
    _trace.Watch("StoreShown", PurchaseResultController::StoreProductPurchaseSucceeded);
    _trace.Watch("ShownFailure", PurchaseResultController::PurchaseFailed);
    // The trace writes the product as a star, so the types of failed products are gathered here.
    // The list is never emptied and grows over a whole test.
    InAppController::PurchaseItemFailed.Subscribe(
        &*_controller, [this](const InAppProduct& product, StorePurchaseFailure, bool) {
          _failed.push_back(product.InAppProductType);
        });
    TakeSent();
  }

  // Hands over a paid receipt the way the store would. The listener is null until
  // InitializePurchasing has run, so this works only after SetUp.
  ProcessingResult Deliver(InAppProductType type, std::string transaction) {
    return _store.Listener->ProcessPurchase(_store.Paid(type, std::move(transaction)));
  }

  void Answer(InAppProductType type, OpResult result = OpResult::Success) {
    // The reply's body is one byte, the number of the product type.
    Reply(Ops::BuyInAppProduct, result, ByteResponse{engine::ToUnderlying(type)});
  }

  // The types of the receipts sent to the game server since the last call.
  std::vector<InAppProductType> Validated() {
    // Runs slightly longer than one pump interval, so a receipt that may go out has gone out by
    // the time the requests are read.
    RunSeconds(InAppController::PumpSeconds + 0.1);
    std::vector<InAppProductType> types;
    for (const auto& request : _server->Take<BuyInAppProductRequest>(Ops::BuyInAppProduct)) {
      types.push_back(request.ProductType);
    }
    return types;
  }

  Handle<InAppController> _controller;
  Handle<PurchaseResultController> _results;
  EventTrace _trace;
  std::vector<InAppProductType> _failed;
};

TEST_F(InAppControllerTest, AReceiptNotStartedInThisRunIsKeptOpenUntilTheServerHasReplied) {
  // Pending tells the store to leave the transaction open; it is closed by the later confirmation
  // and not by this return value.
  EXPECT_EQ(Deliver(PileOfCrystals, "t1"), ProcessingResult::Pending);
  EXPECT_THAT(Validated(), testing::ElementsAre(PileOfCrystals));
  EXPECT_TRUE(_store.Confirmed.empty()) << "the game may still end before the answer";
  Answer(PileOfCrystals);
  EXPECT_THAT(_store.Confirmed, testing::ElementsAre("qx2_pileofcrystals"));
  // The false marks a receipt that no BuyItem call of this run asked for. Failures after BuyItem
  // carry true in the same place.
  EXPECT_EQ(_trace.Take(), "Succeeded(*, false) Shown(*, true)");
}

TEST_F(InAppControllerTest, OverTheLimitOnlySubscriptionsAreDiscarded) {
  struct Case {
    std::string_view Name;
    std::vector<InAppProductType> Waiting;
    InAppProductType ValidatedFirst;
    std::string_view Events;
  };
  // In the first case six receipts wait, yet none is dropped: a crystal pack is at the head, and
  // the subscriptions behind it stay. In the second, seven wait; the two leading subscriptions go
  // with one failure event each, five remain, and the chest is validated first.
  const Case cases[] = {
      {"a crystal pack first is kept at the head",
       {PileOfCrystals, Weekly, Weekly, Weekly, Weekly, Weekly},
       PileOfCrystals,
       ""},
      {"two subscriptions first go",
       {Weekly, Weekly, ChestOfCrystals, PileOfCrystals, PileOfCrystals, PileOfCrystals,
        PileOfCrystals},
       ChestOfCrystals,
       "Failed(*, Unknown, false) Failed(*, Unknown, false)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Name);
    int transaction = 0;
    // Each receipt gets its own transaction number, so equal products still count as separate
    // purchases.
    for (const auto type : test.Waiting) Deliver(type, std::to_string(++transaction));
    EXPECT_THAT(Validated(), testing::ElementsAre(test.ValidatedFirst));
    EXPECT_EQ(_trace.Take(), test.Events);
    Answer(test.ValidatedFirst);
    _trace.Take();
    // The cases share one controller, so the queue is emptied before the next case, one receipt
    // validated and answered per round.
    while (_controller->WaitingCount() > 0) {
      const auto next = Validated();
      // Stops the test if nothing was sent; otherwise next[0] would read from an empty vector.
      ASSERT_EQ(next.size(), 1);
      Answer(next[0]);
    }
    _trace.Take();
    _store.Confirmed.clear();
  }
}

TEST_F(InAppControllerTest, ARenewalPushIsNoAnswerForAnotherReceipt) {
  Deliver(PileOfCrystals, "t1");
  ASSERT_THAT(Validated(), testing::ElementsAre(PileOfCrystals));
  Push(Ops::SubscriptionRenewed,
       RenewSubscriptionResponse{
           {.ExpireDate = Client::ServerTimeNow() + TimeSpan(24h * 7), .ProductType = Weekly}});
  EXPECT_TRUE(_store.Confirmed.empty());
  // The pushed renewal is for Weekly, so the crystal pack stays in flight until its own answer
  // arrives.
  EXPECT_TRUE(_controller->IsValidating());
  Answer(PileOfCrystals);
  EXPECT_THAT(_store.Confirmed, testing::ElementsAre("qx2_pileofcrystals"));
  EXPECT_EQ(_trace.Take(), "Succeeded(*, false) Shown(*, true)");
}

// The subscription's validation still listens after its receipt was answered; the lapse pushed
// later is no answer for a crystal pack in flight.
TEST_F(InAppControllerTest, ALapsePushIsNoAnswerForAnotherReceipt) {
  Deliver(Weekly, "t1");
  ASSERT_THAT(Validated(), testing::ElementsAre(Weekly));
  Answer(Weekly);
  Deliver(PileOfCrystals, "t2");
  Deliver(ChestOfCrystals, "t3");
  ASSERT_THAT(Validated(), testing::ElementsAre(PileOfCrystals));
  _trace.Take();
  Push(Ops::ValidateSubscription, OperationResponse<BasicResponse>{OpResult::Fail});
  EXPECT_THAT(_store.Confirmed, testing::ElementsAre("qx2_weekly"));
  // A full pump interval passes again, and the chest still waits because the pile has had no
  // answer.
  EXPECT_TRUE(Validated().empty()) << "one receipt in flight at a time";
  Answer(PileOfCrystals);
  EXPECT_THAT(_store.Confirmed, testing::ElementsAre("qx2_weekly", "qx2_pileofcrystals"));
  EXPECT_EQ(_trace.Take(), "Succeeded(*, false) Shown(*, true)");
  EXPECT_THAT(Validated(), testing::ElementsAre(ChestOfCrystals));
}

TEST_F(InAppControllerTest, AFailureCarriesTheProductThatFailedAndARefusalIsStillConfirmed) {
  Deliver(PileOfCrystals, "t1");
  Validated();
  Answer(PileOfCrystals, OpResult::Fail);
  // A refusal by the server closes the transaction in the store just as a success does.
  EXPECT_THAT(_store.Confirmed, testing::ElementsAre("qx2_pileofcrystals"));
  EXPECT_EQ(_trace.Take(), "Failed(*, Unknown, false)");

  _controller->BuyItem(ChestOfCrystals);
  _controller->BuyItem(ChestOfCrystals);
  EXPECT_THAT(_store.Initiated, testing::ElementsAre("qx2_chestofcrystals"))
      << "a second tap while the store asks buys nothing";
  _store.Listener->OnPurchaseFailed(_store.Paid(ChestOfCrystals, ""),
                                    StorePurchaseFailure::UserCancelled);
  // This purchase was started by BuyItem, so the failure is also shown to the player. The refused
  // receipt above raised no ShownFailure.
  EXPECT_EQ(_trace.Take(), "Failed(*, UserCancelled, true) ShownFailure(UserCancelled)");
  EXPECT_THAT(_failed, testing::ElementsAre(PileOfCrystals, ChestOfCrystals))
      << "the cancelled purchase, not the receipt validated before it";

  // From here on the store counts as not started, so BuyItem fails at once. The event must name
  // Weekly and not the chest that was tried before it.
  _controller->OnInitializeFailed(platform::StoreInitFailure::NoProductsAvailable, "");
  _controller->BuyItem(Weekly);
  EXPECT_EQ(_trace.Take(), "Failed(*, StoreUnavailable, true) ShownFailure(StoreUnavailable)");
  EXPECT_EQ(_failed.back(), Weekly) << "a store that never started fails what is being bought";
}

TEST_F(InAppControllerTest, ARefusedPurchaseWithCurrencyClearsTheInstantClaim) {
  _results->ClaimRewardInstantly = true;
  // The refusal comes out of the call itself, without a reply from the test. The trace has no
  // Failed event, as this purchase does not pass through InAppController.
  Game().BuyStoreProduct(StoreProductType{99});
  EXPECT_EQ(_trace.Take(), "ShownFailure(SignatureInvalid)");
  EXPECT_FALSE(_results->ClaimRewardInstantly);
}

}  // namespace
}  // namespace zubo
