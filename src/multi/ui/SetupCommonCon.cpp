#include "multi/ui/SetupCommonCon.h"

SetupCommonCon::SetupCommonCon(QWidget* parent) : SetupPage(parent) {}
