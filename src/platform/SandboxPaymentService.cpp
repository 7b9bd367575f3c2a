/*
 * Queues purchases until the player has answered them. `Purchase` gives the sheet a callback that
 * only records the answer, and without a sheet it records a failure. `Poll` then takes the
 * answered orders off the queue and calls their callbacks, so none of these runs inside
 * `Purchase`.
 */
#include "platform/SandboxPaymentService.h"

#include <utility>
#include <vector>

namespace cinderline {

void SandboxPaymentService::Purchase(PurchaseRequest request, Completion completed, Refused refused) {
    auto order = std::make_shared<Order>(Order{std::move(request), std::move(completed), std::move(refused)});
    _orders.push_back(order);
    if (!_sheet) {
        order->Answer = State::Failed;
        return;
    }
    // The answer may come at once or frames later; the order is ended by the next poll either way.
    const std::weak_ptr<Order> asked = order;
    _sheet(order->Request, Notice(), [asked](bool confirmed) {
        // The weak pointer lets an answer to an order already gone do nothing, and the check for
        // `Asking` lets only the first answer count.
        if (const auto answered = asked.lock(); answered && answered->Answer == State::Asking)
            answered->Answer = confirmed ? State::Confirmed : State::Canceled;
    });
}

void SandboxPaymentService::Poll() {
    std::vector<std::shared_ptr<Order>> answered;
    // Answered orders leave the queue before any callback runs, so a callback may start another
    // purchase.
    std::erase_if(_orders, [&](const auto& order) {
        if (order->Answer == State::Asking)
            return false;
        answered.push_back(order);
        return true;
    });
    for (const auto& order : answered) {
        const PurchaseRequest& request = order->Request;
        // The flag is spent only on a confirmed order; a canceled one leaves it set.
        if (order->Answer == State::Confirmed && std::exchange(_failNext, false))
            order->Answer = State::Failed;
        if (order->Answer == State::Confirmed)
            order->Completed({.ProductId = request.ProductId,
                              .StoreTransactionId = "sandbox-" + request.TransactionUid,
                              .CurrencyCode = "USD",
                              .LocalPrice = request.PriceUsd},
                             request.TransactionUid);
        else
            order->Refuse(request,
                          order->Answer == State::Canceled ? PurchaseRefusal::Canceled : PurchaseRefusal::Failed);
    }
}

} // namespace cinderline
