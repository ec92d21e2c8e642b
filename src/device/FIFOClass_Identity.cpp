#include "device/FIFOClass.h"

// The receive engine's identity replies and the model check.

void FIFOClass::DeviceInq(const QByteArray&) {}
void FIFOClass::DeviceInq_nq4(const QByteArray&) {}
