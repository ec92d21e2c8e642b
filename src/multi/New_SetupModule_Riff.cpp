#include "multi/New_SetupModule.h"
#include "multi/SetupRows.h"

namespace {

constexpr int RiffGroup = 35;

constexpr SetupRow RiffRows[] = {
    {260, "Song", 1, 2560, RiffGroup},
    {265, "Root Note", 0, 127, RiffGroup},
    {266, "Trigger Low", 0, 127, RiffGroup},
    {267, "Trigger High", 0, 127, RiffGroup},
    {268, "Release Low", 0, 127, RiffGroup},
    {269, "Release High", 0, 127, RiffGroup},
};

} // namespace

namespace New_SetupModule {

void Initialize_QVSSTP_ini_Riff()
{
    SetupRows::Create(MLT_RIFF, 250, 292);
    SetupRows::SetUpAddressed(MLT_RIFF, RiffRows);
}

} // namespace New_SetupModule
