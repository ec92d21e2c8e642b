#pragma once

#include <QByteArray>
#include <QString>

class FXChainClass;

// Reading clipboard texts, and saving a single effects chain.
namespace NQ4_File_Module {

// The whole-data wrapper: "D_a_t_a-->", the data, "<--D_a_t_a"; empty for
// data of 20 bytes or fewer.
QByteArray Format_DATA(const QByteArray& data);
// The data inside the first whole-data wrapper of the text, found as any
// tagged data is (GET_DATA_FROM_FILE); empty when either marker is missing.
QByteArray U_Format_DATA(const QByteArray& text);

// Saves one effects chain as an effects chain file (Save_Single_FXChain_File);
// the two numbers are not used.
bool Save_Single_FXChain(const FXChainClass& chain, int, int, bool askName, const QString& name);

} // namespace NQ4_File_Module
