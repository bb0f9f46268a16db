#include "app/registration.h"

#include "foundation/registration.h"

namespace app {

void RegisterAllTypes() {
    RegisterFoundationTypes();
}

}
