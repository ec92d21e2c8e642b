/*
 * Hands the chain on unchecked; Save_Single_FXChain_File refuses a bad one and writes the file.
 */
#include "files/NQ4_File_Module_Clip.h"
#include "files/NQ4_File_Module.h"

namespace NQ4_File_Module {

bool Save_Single_FXChain(const FXChainClass& chain, int, int, bool askName, const QString& name)
{
    return Save_Single_FXChain_File(chain, askName, name);
}

} // namespace NQ4_File_Module
