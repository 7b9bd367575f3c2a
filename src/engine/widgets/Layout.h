#pragma once

namespace cinderline {

/// For a component that sizes its node or places its children. Whatever is below it has been arranged before.
class Layout {
public:
    virtual void Arrange() = 0;

protected:
    ~Layout() = default;
};

} // namespace cinderline
