#pragma once

#include <functional>
#include <string>

namespace cinderline {

struct PurchaseRequest {
    std::string ProductId;
    std::string TransactionUid;
    /// For a store that has no price list of its own.
    float PriceUsd = 0;
};

struct PurchasedProduct {
    std::string ProductId;
    std::string StoreTransactionId;
    std::string CurrencyCode;
    float LocalPrice = 0;
};

/// Purchases made with real money.
class PaymentService {
public:
    using Completion = std::function<void(const PurchasedProduct& product, const std::string& transactionUid)>;

    virtual ~PaymentService() = default;

    /// `completed` runs on the main thread in a later frame, and only if the purchase went through.
    virtual void Purchase(PurchaseRequest request, Completion completed) = 0;
    /// What a screen that shows prices must tell the player about this store; may be empty.
    virtual std::string Notice() const = 0;
};

} // namespace cinderline
