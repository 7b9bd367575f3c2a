#pragma once

#include <functional>
#include <string>

namespace cinderline {

struct PurchaseRequest {
    std::string ProductId;
    std::string TransactionUid;
    /// What the player is buying, for a store that shows the purchase itself.
    std::string Title;
    /// For a store that has no price list of its own.
    float PriceUsd = 0;
};

struct PurchasedProduct {
    std::string ProductId;
    std::string StoreTransactionId;
    std::string CurrencyCode;
    float LocalPrice = 0;
};

/// Why a purchase did not go through.
enum class PurchaseRefusal { Canceled, Failed };

/// Purchases made with real money.
class PaymentService {
public:
    using Completion = std::function<void(const PurchasedProduct& product, const std::string& transactionUid)>;
    using Refused = std::function<void(const PurchaseRequest& request, PurchaseRefusal why)>;
    /// The answer to a confirmation sheet: true buys, false cancels.
    using Answer = std::function<void(bool confirmed)>;
    /// Shows the player what a purchase is and what the store says of itself (`notice`), and answers once.
    using ConfirmationSheet =
        std::function<void(const PurchaseRequest& request, const std::string& notice, Answer answer)>;

    virtual ~PaymentService() = default;

    /// Exactly one of `completed` and `refused` runs, on the main thread in a later frame.
    virtual void Purchase(PurchaseRequest request, Completion completed, Refused refused) = 0;
    /// What a screen that shows prices must tell the player about this store; may be empty.
    virtual std::string Notice() const = 0;
    /// A store without a sheet of its own asks the game to show one. An empty sheet takes it away.
    virtual void SetConfirmationSheet(ConfirmationSheet sheet) { (void)sheet; }
};

} // namespace cinderline
