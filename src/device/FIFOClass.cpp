#include "device/FIFOClass.h"

void FIFOClass::Receive(const QByteArray& message)
{
    LastMessage = message;
}
