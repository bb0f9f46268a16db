#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/localization/localized_text.h"

namespace Tolmark::Tools {

/// Shows the plain text or, if that is empty, the localized one. Either component may be missing.
void ShowCaption(const engine::Ref<engine::Text>& text, const engine::Ref<engine::LocalizedText>& localization,
                 const std::string& plain, const engine::LocalizedString& localized);

/// The buttons that an element makes from a template, one for each of its records. An index that names none of them
/// is passed over.
class ButtonRow {
public:
    static constexpr engine::Color Grey{0.5f, 0.5f, 0.5f, 1};

    /// Makes one more, with that caption.
    engine::SceneObject& Add(const engine::Template& original, engine::Transform& container, const std::string& plain,
                             const engine::LocalizedString& localized);
    void Remove(int index);
    void Clear();

    int Count() const { return static_cast<int>(objects.size()); }
    engine::Ref<engine::SceneObject> At(int index) const;
    /// `Count()` if the object is none of them.
    int IndexOf(const engine::Ref<engine::SceneObject>& object) const;

    /// The first T on that button or below it.
    template <class T>
    engine::Ref<T> Part(int index) const {
        const auto object = At(index);
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

    void SetColor(int index, engine::Color color) const;

private:
    std::vector<engine::Ref<engine::SceneObject>> objects;
};

template <class T>
bool IsIndexOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Null for an index outside the list. Good until the list changes.
template <class List>
auto* EntryAt(List& list, int index) {
    return IsIndexOf(list, index) ? &list[index] : nullptr;
}

/// The index of the first record with that id; the list's size if there is none.
template <class Record, class Id>
int IndexOfId(const std::vector<Record>& list, const Id& id) {
    return static_cast<int>(std::ranges::find(list, id, &Record::id) - list.begin());
}

}
