#pragma once

#include "activation_request.h"

class QWidget;

// Brings a shown window to the front for the later start that asked:
// restored when minimised, raised and activated with that start's token
// (its startup time on X11, its activation token on Wayland), as far as the
// desktop lets a program that is not in front do that.
void activateForRequest(QWidget& window, const ActivationRequest& request);
