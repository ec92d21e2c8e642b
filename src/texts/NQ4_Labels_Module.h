#pragma once

// Display texts of parameter values: one free function per kind of value,
// turning a raw value into the text a label or value menu shows. The empty
// text marks a value the parameter does not have.
#include "texts/NQ4_Labels_FX.h"
#include "texts/NQ4_Labels_Master.h"
#include "texts/NQ4_Labels_Objects.h"
#include "texts/NQ4_Labels_Scales.h"
#include "texts/NQ4_Labels_Sources.h"
#include "texts/NQ4_Labels_Words.h"
