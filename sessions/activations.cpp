#include "sessions/activations.h"

#include "platform/launch/launcher.h"
#include "sessions/tables/simple_tables.h"
#include "sessions/year/sessions_window.h"

TdmQrsActivations *dmQrsActivations = nullptr;
QString qrsFileHelp;

namespace {

struct Command
{
    const char *name;
    const char *caption;
    int order;
    int image;
    int helpContext;
    std::variant<const char *, TqrsTabType> opens; ///< a form class, or a table in the simple-table editor
};

const Command commands[] = {
    {"xafLiv_Livelli", "Livelli", 0, -1, 100, ttLivelli},
    {"xafPrp_Proposti", "Voti aperti", 1, -1, 200, ttProposti},
    {"xafScaLivPrp", "Scale - Livelli", 3, -1, 600, "TfmqrsScaLivPrp"},
    {"xafCmp_Componenti", "Componenti", 2, -1, 300, ttComponenti},
    {"xafSfi_SessFinale", "Tipo Sessione", 2, -1, -1, ttSessFinale},
    {"xafSes_Sessione", "Sessioni scolastiche", 0, 2, 700, ttSessioni},
    {"xafAnsSesDwg", "Anno - Sessioni - Classi", 0, 2, 800, "TfmqrsAnsSesDwg"},
    {"xafClsMatCmp", "Classi - Materie - Componenti", 0, 2, 1000, "TfmqrsClsMatCmp"},
    {"xafScaCmp", "Scale - Componenti", 4, -1, 500, "TfmqrsScaCmp"},
    {"xafSca_Scale", "Scale", 2, -1, 400, ttScale},
    {"xafScaPrp", "Scale - Voti aperti", 0, -1, -1, "TfmqrsScaPrp"},
};

void OpenTableWith(TZyAttForm &entry, TqrsTabType table)
{
    entry.ClasseForm = "TfmqrsSimpleTabEdit";
    OpenSimpleTableWith(entry, [table](TfrZySimpleTabEdit &frame) { ExecSimpleTable(frame, table); });
}

} // namespace

TdmQrsActivations::TdmQrsActivations()
{
    for (const Command &command : commands) {
        auto *entry = new TZyAttForm(this, command.name,
                                     {.Caption = command.caption,
                                      .Order = command.order,
                                      .HelpContext = command.helpContext,
                                      .ImageIndex = command.image,
                                      .HelpFile = qrsFileHelp});
        if (const auto *table = std::get_if<TqrsTabType>(&command.opens))
            OpenTableWith(*entry, *table);
        else
            entry->ClasseForm = std::get<const char *>(command.opens);
    }

    auto *xafAnsSesDwg = static_cast<TZyAttForm *>(findChild<QObject *>("xafAnsSesDwg"));
    xafAnsSesDwg->OnInizializedForm.Add(
        this, [](TfmZyVuota &form, TZyAttForm &) { fmqrsAnsSesDwg = &dynamic_cast<TfmqrsAnsSesDwg &>(form); });
}
