#include "effects/WriteFX.h"

namespace WriteFX {

void SetStat(const QString& text) { Stat = text; }

} // namespace WriteFX
