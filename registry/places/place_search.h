#pragma once

#include "platform/forms/detail_page.h"

/// The key of the home nation among the states.
inline constexpr int nQreStandardNationId = 1;

/// Searches the places of one state at a time; abolished ones stand in italics. Its query takes the state as :iStaId.
class TfmQreSearchLoco : public TfmZySearch
{
public:
    explicit TfmQreSearchLoco(QWidget *parent);

    /// No state stands for the home nation.
    void SetStatoId(int staId);

    /// The state of a place that begins with a text, or 0. When the text that the search starts from lists nothing
    /// in the state that it opens on, it turns to that state as it first shows.
    std::function<int(const QString &)> StateElsewhere;

protected:
    void FormActivate() override;
    void grSearchDrawColumnCell(GridCell &cell) override;

private:
    void RefreshComuni(int staId);
    void PrepareEditor(TfmZyVuota &form);

    TZyComboBox *cbStato;
    int statoId = -1;
};

enum class Places { Municipalities, WithWholeStates };

/// Adds the lookup of a place to a page. Its search opens on the state of the place that it shows. The list row has
/// iSrpcId, sComDesc, sProSigla, sSrpcCodCata, sComProv, sComune, iStaId, dEnd, isNotActive and sStaLDesc. A place
/// of another state than the search's, typed, is refused with a sentence that names its state.
TZyDBLookupEdit *AddPlaceLookup(PageBuilder &page, const QString &name, const QString &label, const QString &field,
                                Places offered);
