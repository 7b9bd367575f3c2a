#include "platform/SandboxPaymentService.h"

namespace cinderline {

void SandboxPaymentService::Purchase(PurchaseRequest request, Completion completed) {
    _orders.push_back({std::move(request), std::move(completed)});
}

void SandboxPaymentService::Poll() {
    if (_orders.empty())
        return;
    const auto [request, completed] = std::move(_orders.front());
    _orders.pop_front();
    completed({.ProductId = request.ProductId,
               .StoreTransactionId = "sandbox-" + request.TransactionUid,
               .CurrencyCode = "USD",
               .LocalPrice = request.PriceUsd},
              request.TransactionUid);
}

} // namespace cinderline
