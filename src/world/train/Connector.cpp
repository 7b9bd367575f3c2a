/*
 * Switches the coupling's node and its visual's node together, and passes selection to the visual
 * as well as the base class.
 */
#include "world/train/Connector.h"

#include "engine/content/ComponentType.h"

namespace cinderline {

CINDERLINE_COMPONENT(Connector);

void Connector::Describe(Fields& fields) {
    BaseObject::Describe(fields);
    fields.Required("Root", Root);
}

void Connector::SetShown(bool shown) {
    GetNode().SetActive(shown);
    Visual->GetNode().SetActive(shown);
}

void Connector::SetSelected(bool state) {
    BaseObject::SetSelected(state);
    Visual->SetSelected(state);
}

} // namespace cinderline
