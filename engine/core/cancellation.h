#pragma once

#include <memory>

#include "engine/core/errors.h"

namespace engine {

/// Lets work see that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return flag && *flag; }

    void ThrowIfCancelled() const {
        if (IsCancelled()) throw CancelledError();
    }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> flag;
};

class CancellationSource {
public:
    CancellationSource() { token.flag = std::make_shared<bool>(false); }

    const CancellationToken& Token() const { return token; }
    void Cancel() { *token.flag = true; }

private:
    CancellationToken token;
};

}
