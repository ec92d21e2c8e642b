#pragma once

// The program's extra parameters: intonation map (400), key (401) and
// arpeggiator preset (402), sent in segment 10 with their entry's value as
// parameter number.
namespace ProgCommExtraModule {

// Creates the program-common controls 400 to 402 and configures them; the
// program-common table must have room for id 402.
void Initialize_commonEXTRA();

} // namespace ProgCommExtraModule
