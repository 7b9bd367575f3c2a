#pragma once

#include "world/BaseObject.h"

namespace cinderline {

/// The coupling at the rear of a carriage.
class Connector final : public BaseObject {
public:
    /// Where the next carriage's origin goes.
    Handle<Node> Root;

    ObjectType Type() const override { return ObjectType::Connector; }
    /// While shown, it offers its place for another carriage and can be tapped.
    void SetShown(bool shown);

    void SetSelected(bool state) override;
    void Describe(Fields& fields) override;
    void Create() override { SetShown(false); }
};

} // namespace cinderline
