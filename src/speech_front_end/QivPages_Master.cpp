#include "speech_front_end/QivClass.h"

#include "speech_front_end/QivPages.h"

// Not built yet: every page empty, every caption no match.

QStringList QivClass::MST_MIDI()
{
    return {};
}

QStringList QivClass::MST_EFFECT(const QString&)
{
    return {};
}

QStringList QivClass::STP_EFFECT(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_MASTER_TAB()
{
    return {};
}

QStringList QivClass::EDIT_MIDI_RECV()
{
    return {};
}

QStringList QivClass::EDIT_MIDI_TRNT()
{
    return {};
}

QStringList QivClass::EDIT_MST_EFFECT(const QString&)
{
    return {};
}

QStringList QivClass::EDIT_STP_EFFECT(const QString&)
{
    return {};
}

int QivClass::CHG_MASTER_TAB(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_MIDI_RECV(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_MIDI_TRNT(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_MST_EFFECT(const QString&)
{
    return QivPages::NoMatch;
}

int QivClass::CHG_STP_EFFECT(const QString&)
{
    return QivPages::NoMatch;
}

void QivClass::Poke_MasterTAB()
{
}

void QivClass::Poke_MasterMID()
{
}

void QivClass::Poke_MasterFX()
{
}

void QivClass::Poke_SetupFX()
{
}
