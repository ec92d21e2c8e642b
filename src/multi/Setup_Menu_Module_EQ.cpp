/*
 * Copies, pastes and resets the EQ and compressor part of an effects block. The kind is first
 * resolved to a target, which pairs the object's packed block with the routine that sends it, and
 * the chosen code then works on that target. Paste and reset differ in where their source block
 * comes from and share one step that checks, splices and sends it.
 */
#include "multi/Setup_Menu_Module.h"

#include "app/Declaration_Module_Objects.h"
#include "device/Sent_Module.h"
#include "library/Copy_Module.h"
#include "main/Program_Banks_Module_Edited.h"
#include "model/MasterClass.h"
#include "model/MultiClass.h"
#include "model/NQ4Class.h"
#include "platform/Dialogs.h"

#include <optional>

namespace Setup_Menu_Module {

namespace {

// Reset takes the EQ and compressor of this stored multi.
constexpr int ResetMulti = 128;

// The edited object a kind names: its packed effects block now and how a new
// block reaches the keyboard and the object.
struct EQTarget {
    QByteArray block;
    void (*send)(const QByteArray& block, int opcode, bool mirror);
};

// Empty for an unknown kind and also when the object named is absent, so the handler then does
// nothing.
std::optional<EQTarget> targetOf(const QString& kind)
{
    if (kind == EQKindMulti) {
        if (const auto& multi = Program_Banks_Module::NQ4SET)
            return EQTarget{multi->PackFX(), Sent_Module::Send_Edit_SetupFX};
    } else if (kind == EQKindMaster) {
        if (const auto& master = Declaration_Module::NQ4MASTER)
            return EQTarget{master->PackFX(), Sent_Module::Send_Edit_MasterFX};
    }
    return std::nullopt;
}

void replaceEQComp(const EQTarget& target, const QByteArray& source, const QString& refusal)
{
    // Equal lengths keep the joined block at the target's size: bytes 0 to 175 are the target's,
    // byte 176 to the end the source's.
    if (source.size() != target.block.size()) {
        Dialogs::message(refusal);
        return;
    }
    // Status 1 with the mirror: the object takes the block at once and its
    // open windows follow.
    target.send(target.block.left(EQCompFrom) + source.mid(EQCompFrom), 1, true);
}

} // namespace

QList<Menu_Module::MenuItem> EQItems()
{
    QList<Menu_Module::MenuItem> items{
        {QStringLiteral("Reset "), EQReset},
        Menu_Module::Separator,
        {QStringLiteral("Copy EQ + Comp "), EQCopy},
    };
    // The enabled state is read while the list is built, so a list kept from before a copy would
    // still show paste disabled.
    items.append({QStringLiteral("Paste EQ + Comp"), EQPaste, !Copy_Module::Copy_SetEQ.isEmpty()});
    return items;
}

void PopUpEQ(const QString& kind, int x, int y)
{
    if (const int code = Menu_Module::ShowItems(EQItems(), x, y))
        HandlerPopUpEQ(kind, code);
}

void HandlerPopUpEQ(const QString& kind, int code)
{
    const std::optional<EQTarget> target = targetOf(kind);
    if (!target)
        return;
    switch (code) {
    case EQCopy:
        // Stored whole, because paste compares total lengths and cuts the source at the same
        // offset.
        Copy_Module::Copy_SetEQ = target->block;
        break;
    case EQPaste:
        // Without this test an empty clipboard would fail the length check and bring up the
        // refusal message.
        if (!Copy_Module::Copy_SetEQ.isEmpty())
            replaceEQComp(*target, Copy_Module::Copy_SetEQ,
                          QStringLiteral("The copied EQ and Compressor come from a Multi of another kind and "
                                         "cannot be pasted here."));
        break;
    case EQReset: {
        const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
        const ObjMultiClass* initial = store ? store->Multi.find(ResetMulti) : nullptr;
        // The call below gets quotient and remainder of 128 by 128, that is 1 and 0.
        if (initial && initial->OK())
            replaceEQComp(*target, Copy_Module::Copy_SetFX_Fun(ResetMulti / 128, ResetMulti % 128),
                          QStringLiteral("The EQ and Compressor of Multi 128 come from a Multi of another kind and "
                                         "cannot be used here."));
        break;
    }
    default:
        break;
    }
}

} // namespace Setup_Menu_Module
