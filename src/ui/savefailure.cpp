/*
 * Builds the bilingual texts shown when a save ends other than intended, and reports a failed
 * write through the context's prompter.
 */
#include "ui/savefailure.h"

#include "ui/context.h"

namespace dz::ui {

QString uncertainSaveText(const Session& s)
{
    // Each text gives Session::msg a Serbian and an English version.
    return s.msg(QStringLiteral("Veza je prekinuta tokom snimanja; izmena mozda nije sacuvana. Lista je ponovo ucitana."),
                 QStringLiteral("The connection was lost while saving; the change may or may not be stored. The list "
                                "was read again."));
}

QString changedElsewhereText(const Session& s)
{
    return s.msg(QStringLiteral("Zapis je u medjuvremenu izmenjen na drugom racunaru; lista je ponovo ucitana, vas unos "
                                "je sacuvan na ekranu."),
                 QStringLiteral("This record was changed on another workstation meanwhile; the list was read again and "
                                "your input is kept on screen."));
}

QString goneText(const Session& s)
{
    return s.msg(QStringLiteral("Zapis vise ne postoji"), QStringLiteral("The record no longer exists"));
}

void showWriteFailure(Context& ctx, const db::Result& r)
{
    // In the uncertain case a warning with the fixed text replaces r.error; any other failure
    // shows the database's own text as an error.
    if (r.uncertain)
        ctx.prompter.warning(uncertainSaveText(ctx.session));
    else
        ctx.prompter.error(r.error);
}

} // namespace dz::ui
