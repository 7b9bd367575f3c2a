#pragma once

#include "data/records/Record.h"

namespace cinderline {

struct BaseData : Record {
    /// The record takes part in the game.
    bool enabled = false;
    std::string title;

    void Describe(Fields& fields) override;
};

} // namespace cinderline
