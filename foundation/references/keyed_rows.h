#pragma once

#include <map>
#include <optional>
#include <vector>

#include "foundation/variables/variables.h"

namespace Logic::Global {

using IdentityKey = engine::Ref<Data::Global::EmptyVariable>;

/// Authored rows by their identity key. It does not exist until it is built.
template <class Row>
class KeyedRows {
public:
    /// A later row replaces an earlier one of the same key. A row without a key ends the build with an error.
    void Build(const std::vector<Row>& authored, IdentityKey Row::*key) {
        rows.emplace();
        for (const Row& row : authored) rows->insert_or_assign(Required(row.*key), row);
    }

    /// Null if the key is not registered.
    const Row* Find(const IdentityKey& key) const {
        if (!rows) throw engine::NullReferenceError("A part was looked up before its table was built.");
        const auto found = rows->find(Required(key));
        return found == rows->end() ? nullptr : &found->second;
    }

private:
    static const IdentityKey& Required(const IdentityKey& key) {
        if (!key) throw engine::ArgumentNullError("key");
        return key;
    }

    std::optional<std::map<IdentityKey, Row>> rows;
};

}
