/*
 * Builds the words for the edit commands (copy, paste, write, rename) of the window named by a
 * code. Each case reads the current mode or the clipboard in Copy_Module and fills only the texts
 * that apply; the others stay empty. Nothing is changed here, so the texts are a snapshot and have
 * to be fetched again after a copy, a paste or a change of mode.
 */
#include "main/Win_Manage_Module.h"

#include "app/Declaration_Module.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"

namespace Win_Manage_Module {

namespace {

// Every clipboard entry opens with the copied object's name field.
QString clipName(const QByteArray& entry) { return QString::fromLatin1(entry.left(NameBytes::Field)); }

} // namespace

// An unknown code falls through to the default case and gives back four empty texts.
EditTexts EditMenuTexts(int code)
{
    using namespace Copy_Module;
    EditTexts texts;
    switch (code) {
    case EditMenuCode::MainWindow: {
        // Stays null when the mode is neither program nor multi; Copy and Paste are then both left
        // empty.
        const std::array<QByteArray, 1001>* clipboard = nullptr;
        if (NQ4_Mode == ProgramMode) {
            texts.Copy = QStringLiteral("Copy Program ");
            clipboard = &Copy_Program;
        } else if (NQ4_Mode == MultiMode) {
            texts.Copy = QStringLiteral("Copy Multi ");
            clipboard = &Copy_Setup;
        }
        // Only entry 0 is looked at, the one that pasting over a stored program or multi also
        // reads.
        if (clipboard && !(*clipboard)[0].isEmpty())
            texts.Paste = QStringLiteral("Paste/Write: ") + clipName((*clipboard)[0]);
        break;
    }
    case EditMenuCode::ProgramCommon:
    case EditMenuCode::OrganEditor:
        texts.Copy = QStringLiteral("Copy Program ");
        if (!Copy_Program[0].isEmpty())
            texts.Paste = QStringLiteral("Paste ") + clipName(Copy_Program[0]);
        texts.Write = QStringLiteral("Write Program");
        break;
    case EditMenuCode::LayerEditor:
        texts.Copy = QStringLiteral("Copy Layer");
        if (!Copy_Layer.isEmpty())
            texts.Paste = QStringLiteral("Paste Layer ") + QString::fromLatin1(Layer_Clip_Name(Copy_Layer));
        texts.Write = QStringLiteral("Write Program");
        // Rename is offered only while LAYR_Win is above 0; at 0 the text stays empty.
        if (Declaration_Module::LAYR_Win > 0)
            texts.Rename = QStringLiteral("Rename Layer");
        break;
    case EditMenuCode::AlgorithmEditor:
        texts.Copy = QStringLiteral("Copy Alg ");
        if (!Copy_Alg.isEmpty())
            texts.Paste = QStringLiteral("Paste Alg");
        texts.Write = QStringLiteral("Write Alg");
        break;
    case EditMenuCode::MultiEditor:
        texts.Copy = QStringLiteral("Copy Zone");
        if (!Copy_Zone.isEmpty())
            texts.Paste = QStringLiteral("Paste Zone ") + QString::fromLatin1(Layer_Clip_Name(Copy_Zone));
        texts.Write = QStringLiteral("Write Multi");
        break;
    default:
        break;
    }
    return texts;
}

} // namespace Win_Manage_Module
