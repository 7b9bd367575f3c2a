#pragma once

#include "data/records/BoltData.h"
#include "world/BaseObject.h"

namespace cinderline {

/// A shot as it is seen; it deals no damage. This plain kind flies straight from muzzle to target, over and over.
class Bolt : public BaseObject {
public:
    /// Takes a bolt from its pool for `owner` to fire from `source`. Null without a record or a pool.
    static Bolt* Take(const BoltData* data, BaseObject& owner, Node& source);

    ObjectType Type() const override { return ObjectType::Bolt; }
    bool IsShooting() const { return _isShooting; }
    void SetStartPoint(Node& source) { _source = &source; }
    virtual void StartShooting(Node& target);
    virtual void StopShooting();

    void ReInit(ItemPtr item, BaseObject* parent) override;

protected:
    /// How far above its owner it is drawn.
    virtual int SortingLead() const { return 10; }
    /// Puts it back at the muzzle.
    virtual void SetBaseProps();
    virtual Routine Shooting();
    void MoveToSource();
    void Launch();
    /// Ends a flight from within.
    void Vanish();

    bool _isShooting = false;
    Handle<Node> _source;
    Handle<Node> _target;

private:
    void ShowFlight(float rVertexOffset, float progress);

    static inline const BoltData NoData;
    const BoltData* _data = &NoData;
    RoutineHandle _flight;
};

} // namespace cinderline
