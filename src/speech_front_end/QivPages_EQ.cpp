#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::MST_EQnCOMP()
{
    return {};
}

QStringList QivClass::MST_EQ(const QString&)
{
    return {};
}

QStringList QivClass::MST_COMPRESS(const QString&)
{
    return {};
}

QStringList QivClass::STP_SETUPEQCMP()
{
    return {};
}

QStringList QivClass::STP_EQ(const QString&)
{
    return {};
}

QStringList QivClass::STP_COMPRESS(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_MASTER_EQ(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_MASTER_COMPRESS(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_SETUP_EQ(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_SETUP_COMPRESS(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_SETUP_EQCMPMODE()
{
    return {};
}

int QivClass::CHG_EQ(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_COMPRESS(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_SETUP_EQ(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_SETUP_COMPRESS(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_SETUP_EQCMPMODE(const QString&)
{
    return QivPages::NoMatch;
}

void QivClass::Poke_MasterEQ()
{
}
