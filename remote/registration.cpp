#include "remote/registration.h"

#include "foundation/registration.h"
#include "remote/campaigns/config_api_tester.h"
#include "remote/configuration/configuration_example.h"
#include "remote/configuration/configuration_manager.h"

void RegisterRemoteTypes() {
    RegisterFoundationTypes();
    using namespace Tolmark::Tools;
    engine::RegisterTypes<ConfigurationKey, ConfigurationManager, ConfigurationExample,
                          Tolmark::ConfigApi::Tests::ConfigApiTester>();
}
