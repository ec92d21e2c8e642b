#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::STP_COMMON()
{
    return {};
}

QStringList QivClass::EDIT_SETUP_COMMONSET()
{
    return {};
}

QStringList QivClass::EDIT_STP_TEMPO()
{
    return {};
}

QStringList QivClass::EDIT_SETUP_RIBCONFIG()
{
    return {};
}

QStringList QivClass::EDIT_ZON_PRGCHN()
{
    return {};
}

QStringList QivClass::EDIT_ZON_ARP()
{
    return {};
}

QStringList QivClass::EDIT_ZON_RIFF()
{
    return {};
}

QStringList QivClass::ZON_CONTROLS()
{
    return {};
}

QStringList QivClass::ZON_SLIDERS()
{
    return {};
}

QStringList QivClass::ZON_SWITCHES()
{
    return {};
}

QStringList QivClass::ZON_PROGRAMSW()
{
    return {};
}

int QivClass::CHG_SETUP_COMMONSET(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_SETUP_TEMPO(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_SETUP_RIBCONFIG(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_ZON_PRGCHN(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_ZON_ARP(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_ZON_RIFF(const QString&)
{
    return QivPages::NoMatch;
}

void QivClass::CHANGE_TO_SETUP_COMMON()
{
}

void QivClass::Poke_SetupWin()
{
}
