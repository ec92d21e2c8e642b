#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::EDIT_ZON_CONTROLLER(const QString&)
{
    return {};
}

int QivClass::CHG_ZON_CONTROLLER(const QString&)
{
    return QivPages::NoMatch;
}
