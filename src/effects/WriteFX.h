#pragma once

#include <QString>

// The effects-chain write dialog's part that needs no window: its status
// text, which a request for a stored chain sets before the dialog fetches it.
namespace WriteFX {

// The dialog's status text.
inline QString Stat;

void SetStat(const QString& text);

} // namespace WriteFX
