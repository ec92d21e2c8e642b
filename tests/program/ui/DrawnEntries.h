#pragma once

// The parameter entries drawn as the running editor draws them, for a test
// that writes a picture where RT9_CONTROL_GALLERY asks for one.
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/ParameterControlDrawing.h"
#include "controls/ui/Visual_Par_Module.h"
#include "program/New_ProgramModule.h"

// While it lives, every entry has its pictures, as at start-up: the
// controls' pictures loaded, the drawn face installed and the tables built
// again over it. The face before comes back when it goes.
class DrawnEntries {
public:
    DrawnEntries() : painter_(QvSVirPRGCont::Painter)
    {
        Visual_Par_Module::LoadAllControlSupport();
        ParameterControlDrawing::Install();
        New_ProgramModule::Initialize_QVSCOM();
        New_ProgramModule::Initialize_QVSLAY();
    }
    ~DrawnEntries() { QvSVirPRGCont::Painter = painter_; }
    DrawnEntries(const DrawnEntries&) = delete;
    DrawnEntries& operator=(const DrawnEntries&) = delete;

private:
    ParameterControlPainter* painter_;
};
