#pragma once

// The librarian window over a fresh store and library, with named library
// programs built block by block and, where a test needs the keyboard, the
// emulator on the virtual back end.

#include "emulator/EditorRoad.h"
#include "emulator/Emulator.h"
#include "emulator/EmulatorTesting.h"
#include "model/ProgramImageFixture.h"
#include "support/LibraryEntries.h"
#include "support/ShellFixture.h"

#include "app/Declaration_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ObjectModule.h"
#include "library/Lib_Prg_Module.h"
#include "library/LibrarianView.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "midi/NQ4_MIDI_Declarations_Module.h"
#include "model/NQ4Class.h"
#include "model/NQ4ProgClass.h"

#include <QCoreApplication>
#include <QLabel>

namespace librarian_fixture {

// A whole program image named name, filed under category (byte 30).
inline QByteArray programImage(const QByteArray& name, int category)
{
    QByteArray image = ProgramImageFixture::build({}).image;
    image.replace(0, 20, name + QByteArray(20 - name.size(), '\0'));
    image[30] = char(category);
    return image;
}

// The count labels as the user reads them, category 0 first.
inline QStringList counts(const Prg_LIB& window)
{
    QStringList texts;
    for (const QLabel* label : window.CatNu)
        texts << label->text();
    return texts;
}

// Every count label "-" but those given.
inline QStringList countsWith(std::initializer_list<std::pair<int, const char*>> shown)
{
    QStringList texts(Prg_LIB::Categories, QStringLiteral("-"));
    for (const auto& [category, text] : shown)
        texts[category] = QLatin1String(text);
    return texts;
}

// The names of a category's entries, in order.
inline QStringList namesIn(int category)
{
    QStringList names;
    for (const ObjProgramClass& entry : Lib_Prg_Module::LIB_PRG[category])
        names << entry.DisplayName();
    return names;
}

class LibrarianFixture : public ShellFixture {
protected:
    LibrarianFixture()
    {
        Declaration_Module::NQ4OBJ = std::make_unique<NQ4Class>();
        Program_Banks_Module::FillCategoryNames();
    }
    ~LibrarianFixture() override
    {
        // Closed first, while the store its bank entries point into exists.
        delete Prg_LIB::existing();
        LibrarianView::Slot.clear();
        NQ4_MIDI_Declarations_Module::FIFO.reset();
        ObjectModule::I_O_I.reset();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited.reset();
        Declaration_Module::NQ4OBJ.reset();
        Program_Banks_Module::CategoryPrg_M.clear();
    }

    // The window as the bank browser's LIBRARIAN button opens it.
    Prg_LIB& open()
    {
        Prg_LIB::instance().Show_Me();
        QCoreApplication::processEvents();
        return *Prg_LIB::existing();
    }

    // A library held in memory, as after the default file was read.
    static void holdLibrary(std::initializer_list<std::pair<const char*, int>> programs)
    {
        for (const auto& [name, category] : programs)
            Lib_Prg_Module::AppendCopy(programOf(programImage(name, category)), category);
        Lib_Prg_Module::LIB_PRG_On = true;
    }

    // The keyboard emulator answering on the virtual back end.
    void connectKeyboard()
    {
        ASSERT_TRUE(rt9emu::openEditorRoad(midi));
        NQ4_MIDI_Declarations_Module::Reset_IOI();
        for (auto& edited : Program_Banks_Module::NQ4EDIT)
            edited = std::make_unique<NQ4ProgClass>();
        emulator.attach(midi);
    }

    rt9emu::Emulator emulator;
};

} // namespace librarian_fixture
