#pragma once

#include "data/Item.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/UIScreen.h"

namespace cinderline {

/// One ability slot. The depot and the battle each have their own kind.
class UIAbility : public UIScreen {
public:
    Handle<cinderline::Button> Button;
    /// The button's image.
    Handle<Image> Face;
    /// Either may be absent.
    Handle<Image> Icon;
    Handle<Image> Lock;
    /// The face of an empty slot.
    Sprite Empty;

    /// Null for an empty slot.
    const ItemPtr& Item() const { return _item; }
    const std::string& Title() const { return _title; }

    bool Selected() const { return _selected; }
    virtual void SetSelected(bool selected) { _selected = selected; }
    bool Locked() const { return _locked; }
    virtual void SetLocked(bool locked);
    /// Its ability is armed.
    bool Pressed() const { return _pressed; }
    virtual void SetPressed(bool pressed) { _pressed = pressed; }
    bool Blinked() const { return _blinked; }
    virtual void SetBlinked(bool blinked) { _blinked = blinked; }

    /// Shows an owned ability and marks it as used. Anything else empties the slot, and gives false.
    virtual bool Set(const ItemPtr& item);
    /// Empties the slot and marks its item as unused.
    void Clear();
    virtual void CoolDown() {}
    void ReInit() override;

    void Describe(Fields& fields) override;

private:
    void ShowEmpty();

    ItemPtr _item;
    std::string _title;
    bool _selected = false;
    bool _locked = false;
    bool _pressed = false;
    bool _blinked = false;
};

} // namespace cinderline
