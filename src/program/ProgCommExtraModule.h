#pragma once

class QvSVirPRGCont;

// The program's extra parameters: intonation map (400), key (401) and
// arpeggiator preset (402), sent in segment 10 with their entry's value as
// parameter number.
namespace ProgCommExtraModule {

// Creates the program-common controls 400 to 402 and configures them; the
// program-common table must have room for id 402.
void Initialize_commonEXTRA();

// A click on an extra entry's value field. The intonation map opens the
// intonation table chooser, the arpeggiator preset does nothing, any other
// entry (the key) opens a menu of its values at the pointer shifted by dx,
// dy; a chosen value takes the control's PutValue road for the current
// channel and the given row, a closed menu changes nothing.
void EXTRA_ShowMenu(QvSVirPRGCont& control, int row, int id, int dx, int dy);

// A menu of the values first to last of extra parameter id under their
// texts for the current channel, shown at (x, y): the chosen value, or 999
// when the menu is closed.
int PopMenuEXTRAPar(int id, int first, int last, int x, int y);

// Routes the clicks and the value changes of the extra group (480) of the
// program-common family to EXTRA_ShowMenu and Arp_Module::EXTRA_ValueChanged.
void InstallHandlers();

} // namespace ProgCommExtraModule
