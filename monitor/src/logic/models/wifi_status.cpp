/*
 * Builds the failure statuses, all through one helper that sets just the error code.
 */
#include "logic/models/wifi_status.h"

namespace {

WifiStatus failed(const char* errorCode)
{
    // Default construction already gives a disconnected status with its optional fields absent.
    WifiStatus status;
    status.errorCode = QString::fromLatin1(errorCode);
    return status;
}

} // namespace

WifiStatus WifiStatus::noAdapter()
{
    return failed(noAdapterError);
}

WifiStatus WifiStatus::locationOff()
{
    return failed(locationOffError);
}

WifiStatus WifiStatus::serviceOff()
{
    return failed(serviceOffError);
}

WifiStatus WifiStatus::radioOff()
{
    return failed(radioOffError);
}
