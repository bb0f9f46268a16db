/*
 * Maps each press event to the entries of its type and invokes their callbacks in list order.
 */
#include "engine/canvas/pointer/pointer_trigger.h"

#include "engine/core/type_builder.h"

namespace engine {

void Describe(EnumBuilder<PointerEventType>& type) {
    using enum PointerEventType;
    type.Value("PointerDown", PointerDown).Value("PointerUp", PointerUp).Value("PointerClick", PointerClick);
}

void PointerTrigger::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("eventType", &Entry::eventType).Field("callback", &Entry::callback);
}

void PointerTrigger::Describe(TypeBuilder<PointerTrigger>& type) {
    type.Field("entries", &PointerTrigger::entries);
}

void PointerTrigger::Raise(PointerEventType eventType) const {
    // A copy, since a call may change the list.
    for (const Entry& entry : std::vector(entries)) {
        // Several entries may share a type, and each is called. One that is added during the calls
        // waits for the next event.
        if (entry.eventType == eventType) entry.callback.Invoke();
    }
}

}
