#include "app/registration.h"

namespace app {

void RegisterAllTypes() {}

}
