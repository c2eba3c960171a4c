/*
 * Registers two Levels menu commands, export patch and apply patch, each run with the
 * ActionContext the window hands it. Export compares an original image the user picks with the ROM
 * as its file holds it, and writes the difference as a patch. Before that, it offers to save
 * unsaved area changes. Apply writes a patched copy of a chosen image into a new file, which may
 * not be the open ROM. A cancelled box ends a command quietly, while failures and results are
 * shown through the UserPrompts message boxes.
 */
#include "ui/patches/patch_commands.h"

#include "core/common/file_identity.h"
#include "core/patches/patch_files.h"
#include "ui/actions/action_context.h"
#include "ui/actions/window_action.h"
#include "ui/common/user_prompts.h"
#include "view/editor/editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace reshaper {

namespace {

// Both commands use this filter for choosing images, so the list of accepted extensions is kept in
// one place.
QString ImageFilter()
{
    return QCoreApplication::translate("PatchCommands",
                                       "ROM images (*.nes *.smc *.sfc *.fig *.fds);;All files (*)");
}

// Paths in messages are shown with the platform's own separators, for example backslashes on
// Windows.
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

/** \a path's folder and name with \a ending in place of its extension. */
QString Beside(const QString &path, const QString &ending)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "dir/game.v2.nes" with ".bps" gives
    // "dir/game.v2.bps". absoluteDir makes a relative path absolute.
    return info.absoluteDir().filePath(info.completeBaseName() + ending);
}

/**
 * Writes the difference between an original image and the ROM, as the file holds it, into a
 * patch whose name chooses IPS or BPS.
 */
void ExportPatchCommand(ActionContext &context)
{
    Editor &editor = context.GetEditor();
    UserPrompts &prompts = context.Prompts();
    const QString caption = QCoreApplication::translate("PatchCommands", "Export patch");
    const QString romPath = editor.State().Rom.RomPath;
    // The command stops here only when the user says yes and the save fails. Answering no carries
    // on with the file as last saved, and when there are no unsaved changes nothing is asked.
    if (editor.HasUnsavedChanges() &&
        prompts.AskYesNo(
            context.Parent(), caption,
            QCoreApplication::translate("PatchCommands",
                                        "The area has changes that are not saved, and the patch "
                                        "holds the ROM as the file holds it.\n\nSave the area "
                                        "first?")) &&
        !context.SaveCurrentArea())
        return;
    // The search starts in the ROM's folder. An empty name means the box was cancelled.
    const QString original = prompts.AskOpenFileName(
        context.Parent(),
        QCoreApplication::translate("PatchCommands", "Export patch: the original image"),
        QFileInfo(romPath).absolutePath(), ImageFilter());
    if (original.isEmpty())
        return;
    // The proposed name is the ROM's own name with ".bps", placed beside it.
    const QString patchPath = prompts.AskSaveFileName(
        context.Parent(),
        QCoreApplication::translate("PatchCommands",
                                    "Export patch: save the patch as (.ips or .bps)"),
        Beside(romPath, QStringLiteral(".bps")),
        QCoreApplication::translate("PatchCommands", "BPS patches (*.bps);;IPS patches (*.ips)"));
    if (patchPath.isEmpty())
        return;
    PatchSummary summary;
    // MakePatchFile fills the summary, which PatchWrittenText turns into the success text. On
    // failure, the Outcome's Message is shown unchanged.
    if (Outcome made = MakePatchFile(original, romPath, patchPath, summary); !made) {
        prompts.ShowMessage(context.Parent(),
                            QCoreApplication::translate("PatchCommands", "Can't export patch!"),
                            made.Message, MessageKind::Warning);
        return;
    }
    prompts.ShowMessage(context.Parent(), caption, PatchWrittenText(patchPath, summary),
                        MessageKind::Information);
}

/** Applies a patch to an image the user chooses and writes the result into a new file. */
void ApplyPatchCommand(ActionContext &context)
{
    // The editor is only read here: the ROM path serves as the starting folder and for the
    // same-file check below.
    const Editor &editor = context.GetEditor();
    UserPrompts &prompts = context.Prompts();
    const QString romPath = editor.State().Rom.RomPath;
    const QString folder = QFileInfo(romPath).absolutePath();
    const QString patchPath = prompts.AskOpenFileName(
        context.Parent(), QCoreApplication::translate("PatchCommands", "Apply patch: the patch"),
        folder,
        QCoreApplication::translate("PatchCommands", "Patches (*.ips *.bps);;All files (*)"));
    if (patchPath.isEmpty())
        return;
    const QString source = prompts.AskOpenFileName(
        context.Parent(),
        QCoreApplication::translate("PatchCommands", "Apply patch: the image to patch"), folder,
        ImageFilter());
    if (source.isEmpty())
        return;
    const QFileInfo sourceInfo(source);
    // The suggestion sits beside the source: "level.nes" gives "level-patched.nes", and a source
    // with no extension also gets "level-patched.nes".
    const QString out = prompts.AskSaveFileName(
        context.Parent(),
        QCoreApplication::translate("PatchCommands", "Apply patch: save the patched image as"),
        Beside(source,
               QStringLiteral("-patched.") +
                   (sourceInfo.suffix().isEmpty() ? QStringLiteral("nes") : sourceInfo.suffix())),
        ImageFilter());
    if (out.isEmpty())
        return;
    // The open ROM changes only through the editor, which keeps its restore points.
    Outcome applied =
        IsSameFile(out, romPath)
            ? Outcome::Failure(QCoreApplication::translate("PatchCommands",
                                                           "\"%1\" is the ROM open in the "
                                                           "editor; choose a new file for the "
                                                           "result.")
                                   .arg(Shown(out)))
            : ApplyPatchFile(source, patchPath, out);
    if (!applied) {
        prompts.ShowMessage(context.Parent(),
                            QCoreApplication::translate("PatchCommands", "Can't apply patch!"),
                            applied.Message, MessageKind::Warning);
        return;
    }
    prompts.ShowMessage(
        context.Parent(), QCoreApplication::translate("PatchCommands", "Apply patch"),
        QCoreApplication::translate("PatchCommands", "The patched image was written to \"%1\".")
            .arg(Shown(out)),
        MessageKind::Information);
}

}  // namespace

// Registering only adds the two entries to the registry. Their commands run later, when the window
// calls Run with its ActionContext.
void RegisterPatchActions(ActionRegistry &registry)
{
    registry.Add({.Id = QStringLiteral("export-patch"),
                  .Caption = QCoreApplication::translate("PatchCommands", "&Export patch ..."),
                  .Place = {Menu::Levels, 4, 10, {}},
                  .Run = ExportPatchCommand});
    registry.Add({.Id = QStringLiteral("apply-patch"),
                  .Caption = QCoreApplication::translate("PatchCommands", "Appl&y patch ..."),
                  .Place = {Menu::Levels, 4, 20, {}},
                  .Run = ApplyPatchCommand});
}

}  // namespace reshaper
