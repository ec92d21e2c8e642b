#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::EDIT_PROG_COMMON(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_LAYER(const QString&)
{
    return {};
}

int QivClass::CHG_PROG_COMMON(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_LAYER(const QString&)
{
    return QivPages::NoMatch;
}

void QivClass::CHANGE_TO_PROGRAM_COMMON()
{
}

void QivClass::Poke_ProgCom()
{
}
