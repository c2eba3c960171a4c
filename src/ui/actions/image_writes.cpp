#include "ui/actions/image_writes.h"

#include "ui/actions/action_context.h"
#include "ui/common/user_prompts.h"
#include "view/editor/editor.h"

#include <QCoreApplication>
#include <QSet>

namespace reshaper {

namespace {

/** Shows a write's note (a file with other names) once per run: every save would repeat it. */
void TellOnce(ActionContext &context, const QString &note)
{
    static QSet<QString> told;
    if (note.isEmpty() || told.contains(note))
        return;
    told.insert(note);
    context.Prompts().ShowMessage(context.Parent(),
                                  QCoreApplication::translate("ImageWrites", "Hard links"), note,
                                  MessageKind::Information);
}

}  // namespace

std::optional<WriteResult> WriteIntoImage(ActionContext &context, const ImageWriteCall &write)
{
    Editor &editor = context.GetEditor();
    const QString romPath = editor.State().Rom.RomPath;
    ImageWriteOptions options = editor.WriteOptions();
    for (;;) {
        WriteResult result = write(options);
        if (result.Status != WriteStatus::ChangedOnDisk) {
            editor.RememberWrite(result);
            TellOnce(context, result.Note);
            return result;
        }
        // Never silently either way: the user decides whose version wins.
        switch (context.Prompts().AskChangedOnDisk(context.Parent(), romPath)) {
        case ChangedOnDiskAnswer::Overwrite:
            // Into the file as just read; a change after this question is asked about again.
            options.Expected = result.Read;
            continue;
        case ChangedOnDiskAnswer::Reload:
            if (Outcome reloaded = editor.ReloadImage(); !reloaded)
                context.Prompts().ShowMessage(
                    context.Parent(),
                    QCoreApplication::translate("ImageWrites", "Can't load area!"),
                    reloaded.Message, MessageKind::Warning);
            return std::nullopt;
        case ChangedOnDiskAnswer::Cancel: return std::nullopt;
        }
        return std::nullopt;
    }
}

}  // namespace reshaper
