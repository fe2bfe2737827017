#include "addon/signatories/activations.h"

TdmqrmActivations *dmqrmActivations = nullptr;
QString qrmFileHelp;

TdmqrmActivations::TdmqrmActivations()
    : xafQualifiche(new TZyAttForm(
          this, "xafQualifiche",
          {.Caption = "Qualifiche", .ClasseForm = "TfmqrmQualifiche", .HelpContext = 200, .HelpFile = qrmFileHelp})),
      xafFirme(new TZyAttForm(
          this, "xafFirme",
          {.Caption = "Firme", .ClasseForm = "TfmqrmFirme", .HelpContext = 100, .HelpFile = qrmFileHelp}))
{
}
