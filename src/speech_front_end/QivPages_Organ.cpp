#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::PRG_PROGRAMDW6()
{
    return {};
}

QStringList QivClass::EDIT_DW6(const QString&)
{
    return {};
}

int QivClass::CHG_DW6(const QString&)
{
    return QivPages::NoMatch;
}

QString QivClass::DW6Family(const QString&) const
{
    return {};
}

bool QivClass::IsOrganPageItem(int, const QString&) const
{
    return false;
}
