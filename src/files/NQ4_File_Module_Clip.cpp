#include "files/NQ4_File_Module_Clip.h"

namespace NQ4_File_Module {

QByteArray U_Format_DATA(const QByteArray& text)
{
    static const QByteArray open = QByteArrayLiteral("D_a_t_a-->");
    static const QByteArray close = QByteArrayLiteral("<--D_a_t_a");
    const qsizetype start = text.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype from = start + open.size();
    const qsizetype end = text.indexOf(close, from);
    if (end < 0)
        return {};
    return text.mid(from, end - from);
}

bool Save_Single_FXChain(const FXChainClass& chain, int, int, bool askName, const QString& name)
{
    return SaveFXChainFile ? SaveFXChainFile(chain, askName, name) : false;
}

} // namespace NQ4_File_Module
