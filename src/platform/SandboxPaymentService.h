#pragma once

#include "platform/PaymentService.h"

#include <deque>
#include <memory>

namespace cinderline {

/// A store in which nobody pays. Each purchase is shown on the game's confirmation sheet, which says so; the player
/// confirms or cancels it there. Without a sheet a purchase is refused as failed, since nobody agreed to it.
class SandboxPaymentService final : public PaymentService {
public:
    void Purchase(PurchaseRequest request, Completion completed, Refused refused) override;
    std::string Notice() const override { return "Sandbox store: no money is charged."; }
    void SetConfirmationSheet(ConfirmationSheet sheet) override { _sheet = std::move(sheet); }

    /// Ends the oldest purchase that the player has answered.
    void Poll();
    /// The next purchase that the player confirms fails, as a store that cannot reach its server would. For tests
    /// that show what the player sees then.
    void FailNextPurchase() { _failNext = true; }

private:
    enum class State { Asking, Confirmed, Canceled, Failed };
    struct Order {
        PurchaseRequest Request;
        Completion Completed;
        Refused Refuse;
        State Answer = State::Asking;
    };

    std::deque<std::shared_ptr<Order>> _orders;
    ConfirmationSheet _sheet;
    bool _failNext = false;
};

} // namespace cinderline
