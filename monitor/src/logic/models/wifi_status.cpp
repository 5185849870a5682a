#include "logic/models/wifi_status.h"

WifiStatus WifiStatus::noAdapter()
{
    WifiStatus status;
    status.errorCode = QString::fromLatin1(noAdapterError);
    return status;
}

WifiStatus WifiStatus::locationOff()
{
    WifiStatus status;
    status.errorCode = QString::fromLatin1(locationOffError);
    return status;
}
