#pragma once

#include "platform/PaymentService.h"

#include <deque>

namespace cinderline {

/// A store in which every purchase succeeds and nobody pays.
class SandboxPaymentService final : public PaymentService {
public:
    void Purchase(PurchaseRequest request, Completion completed) override;
    std::string Notice() const override { return "Sandbox store: no money is charged."; }

    /// Completes the oldest open purchase.
    void Poll();

private:
    struct Order {
        PurchaseRequest Request;
        Completion Completed;
    };

    std::deque<Order> _orders;
};

} // namespace cinderline
