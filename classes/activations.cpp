#include "classes/activations.h"

#include "classes/class_list/classes_window.h"
#include "classes/councils/councils_window.h"
#include "classes/plans/plans_window.h"
#include "classes/school_years/school_years_window.h"
#include "classes/specialisations/specialisations_window.h"
#include "classes/tables/simple_tables.h"
#include "platform/launch/launcher.h"

TdmqrlActivations *dmqrlActivations = nullptr;
QString qrlFileHelp;

namespace {

constexpr int none = -1;

struct Command
{
    const char *name;
    const char *caption;
    int order;
    int imageIndex;
    int helpContext;
};

struct WindowCommand
{
    Command command;
    const char *formClass;
    void (*prepare)(TfmZyVuota &form);
};

template <class Form, QPointer<Form> &variable>
void StoreIn(TfmZyVuota &form)
{
    variable = &dynamic_cast<Form &>(form);
}

void PreselectYear(TfmZyVuota &form)
{
    dynamic_cast<TfmqrlAnniScol &>(form).LocateWorkingYear();
}

const WindowCommand windowCommands[] = {
    {{"xafMaterie", "Materie", 0, 0, 4}, "TfmqrlMaterie"},
    {{"xafPianiStudio", "Piani Studio", 1, 0, 2}, "TfmqrlPianiStudio", StoreIn<TfmqrlPianiStudio, fmqrlPianiStudio>},
    {{"xafClassi", "Classi", 2, 0, 1}, "TfmqrlClassi", StoreIn<TfmqrlClassi, fmqrlClassi>},
    {{"xafCMD", "Classi Materie Docenti", 3, none, 3}, "TfmqrlCMD", StoreIn<TfmqrlCMD, fmqrlCMD>},
    {{"xafIndirizzi", "Indirizzi", 5, 0, 5}, "TfmqrlIndirizzi"},
    {{"xafAnniScol", "Anni scolastici", 0, none, 13}, "TfmqrlAnniScol", PreselectYear},
    {{"xafSpecializzazioni", "Specializzazioni", 0, 0, none},
     "TfmqrlSpecializzazioni",
     StoreIn<TfmqrlSpecializzazioni, fmqrlSpecializzazioni>},
};

const std::pair<Command, TqrlTabType> tableCommands[] = {
    {{"xafOreSettimanali", "Ore Settimanali", 0, 0, 11}, ttOreSett},
    {{"xafAreeDisciplinari", "Aree Disciplinari", 1, 0, 10}, ttAreeDisc},
    {{"xafAnniCorso", "Anni di Corso", 2, 0, 8}, ttAnniCorso},
    {{"xafSezioni", "Sezioni", 3, 0, 9}, ttSezioni},
    {{"xafSperimentazioni", "Sperimentazioni", 4, 0, 6}, ttSperim},
    {{"xafDiplomi", "Diplomi", 6, none, 7}, ttDiplomi},
    {{"xafClasDebiti", "Classificazione debiti", 7, none, none}, ttClasDebiti},
};

TZyAttForm *AddEntry(QObject *activations, const Command &command, const QString &formClass)
{
    return new TZyAttForm(activations, command.name,
                          {.Caption = command.caption,
                           .ClasseForm = formClass,
                           .Order = command.order,
                           .HelpContext = command.helpContext,
                           .ImageIndex = command.imageIndex,
                           .HelpFile = qrlFileHelp});
}

} // namespace

TdmqrlActivations::TdmqrlActivations()
{
    dmqrlDataSets = &dataSets;
    OfferWindows();
    OfferSimpleTables();
    new TZyAttReport(this, "xarReport", "JXT");
}

TdmqrlActivations::~TdmqrlActivations()
{
    dmqrlDataSets = nullptr;
}

void TdmqrlActivations::OfferWindows()
{
    for (const WindowCommand &window : windowCommands) {
        TZyAttForm *entry = AddEntry(this, window.command, window.formClass);
        if (window.prepare)
            entry->OnInizializedForm.Add(this, [&window](TfmZyVuota &form, TZyAttForm &) { window.prepare(form); });
    }
}

void TdmqrlActivations::OfferSimpleTables()
{
    for (const auto &[command, kind] : tableCommands) {
        OpenSimpleTableWith(*AddEntry(this, command, "TfmqrlSimpleTabEdit"),
                            [kind = kind](TfrZySimpleTabEdit &frame) { ExecSimpleTable(frame, kind); });
    }
}
