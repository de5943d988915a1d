/*
 * Tells a developer build by comparing the company name with "Test".
 */
#include "app/flow/developer_switch.h"

#include "engine/device.h"

bool DeveloperSwitch::IsDeveloperCompany() { return engine::Device::CompanyName() == "Test"; }
