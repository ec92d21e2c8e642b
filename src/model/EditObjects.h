#pragma once

// The edit objects: the program of each channel, the master, the edited
// multi and the effects chains.
#include "model/FXChainClass.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4ProgClass.h"
#include "model/STCollection.h"
