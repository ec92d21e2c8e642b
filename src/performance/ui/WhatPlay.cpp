/*
 * Builds a fixed-size strip whose keyboard is marked by the bound view's first callback and wiped
 * by its second or by the timer.
 */
#include "performance/ui/WhatPlay.h"

#include "app/Declaration_Module.h"
#include "controls/ui/NoteIndClass.h"
#include "midi/MidiFollowers.h"

WhatPlay::WhatPlay() : ViewWindow<QWidget>(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WhatPlay"));
    setWindowTitle(QStringLiteral("Layer Monitor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(356, 20);

    Keys = new NoteIndClass(this);
    Keys->setObjectName(QStringLiteral("Keys"));
    Keys->setGeometry(10, 7, 336, 6);

    ClearTimer.setInterval(1000);
    ClearTimer.setSingleShot(true);
    connect(&ClearTimer, &QTimer::timeout, Keys, &NoteIndClass::Refresh);

    bindOpenFlag(Declaration_Module::WhatPlay_Win);
    bindView(MidiFollowers::LayerMonitorNotes,
             {[this](int channel, int note) { SetKeyNoteSm(channel, note); }, [this] { Keys->Refresh(); }});
}

void WhatPlay::SetKeyNoteSm(int, int note)
{
    Keys->SetKeyNoteSm(note);
    // Starting a running timer begins its second anew: notes at 0 and 900 ms are cleared together
    // at 1900 ms.
    ClearTimer.start();
}
