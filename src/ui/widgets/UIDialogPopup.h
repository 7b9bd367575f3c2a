#pragma once

#include "ui/widgets/UIPopup.h"

namespace cinderline {

/// A yes-or-no popup with a cancel button.
class UIDialogPopup : public WithCancel<UIPopup> {};

} // namespace cinderline
